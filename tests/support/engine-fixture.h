// engine-fixture.h: helpers that start an engine on a small game held in memory.
#pragma once

#include <memory>
#include <string>

#include "runner/keth-impl.h"
#include "support/recording-interface.h"

// The file name under which start_game serves the game's text.
inline constexpr const char* fixture_game_name = "fixture.asl";

struct EngineFixture {
    RecordingInterface gi;
    std::unique_ptr<keth_implementation> engine;
    // The rule set the next start_game or load_game plays with.
    bool quest_rules = false;

    // Loads and starts source (set_game), so the intro and first room are printed;
    // then forgets the calls made so far unless keep_start is set.
    void start_game(const std::string& source, bool keep_start = false);
    // Loads source into gf and builds the initial state without starting the game.
    void load_game(const std::string& source);
};

// A minimal game: a game block with the extra lines (start room "room"), then the blocks,
// which define that room and whatever else the test needs.
std::string fixture_game(const std::string& game_lines, const std::string& blocks = "");
// The same game for another asl-version, e.g. "410" for a Quest 4 game.
std::string fixture_game_at(const std::string& version, const std::string& game_lines,
                            const std::string& blocks = "");
