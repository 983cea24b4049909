// start-check.cpp: telling whether set_game started the game.
#include <algorithm>

#include "plain/start-check.h"

#include "plain/plain-interface.h"
#include "runner/keth-impl.h"

namespace {

// set_game stops at the first error and reports it only on debug_print. The start's last
// stage, the first room's description, begins by setting quest.currentroom, and no error
// can come after that point: so the variable tells a start that got through, whatever
// the game's own scripts printed or reported on the way.
bool reached_room_description(const keth_implementation& engine)
{
    const auto& svars = engine.state.svars;
    return std::any_of(svars.begin(), svars.end(),
                       [](const SVarRecord& var) { return var.name == "quest.currentroom"; });
}

}  // namespace

std::optional<std::string> start_failure(const KethPlainInterface& gi,
                                         const keth_implementation& engine)
{
    if (!gi.file_error.empty())
        return gi.file_error;
    bool loaded = !engine.gf.blocks.empty() && engine.gf.block_count("game") > 0;
    if (loaded && reached_room_description(engine))
        return std::nullopt;
    if (!gi.last_diagnostic.empty())
        return gi.last_diagnostic;
    return std::string(loaded ? "the game did not start" : "it holds no game definitions");
}
