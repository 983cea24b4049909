// start-check.h: telling whether set_game started the game, for a front end that must say so.
#pragma once

#include <optional>
#include <string>

class KethPlainInterface;
class keth_implementation;

// Why the game could not be played, or nothing when it started (a start script that ends
// the game at once counts as started).
std::optional<std::string> start_failure(const KethPlainInterface& gi,
                                         const keth_implementation& engine);
