// start.cpp: loading a game file and starting the game it holds.
#include <exception>
#include <string>

#include "runner/keth-impl.h"

#include "gamefile/readfile.h"
#include "interface/keth-interface.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

void keth_implementation::set_game(const std::string& filename)
{
    trace("set_game (", filename, ")\n");
    try {
        gf = load_game_file(gi, filename);
        if (gf.blocks.empty())
            return;
        if (gf.block_count("game") == 0)
            throw KethError("Error: no game block found");
        state = KethState(gi, gf);
        state.running = true;
        run_script("displaytext <intro>");
        set_room_vars();
        set_object_vars();
        set_doorway_vars();
        set_lookdesc_var();
        describe_room();
    } catch (const std::exception& e) {
        trace(e.what(), "\n");
        gi->debug_print(e.what());
    }
    trace("s_g: done with set_game (", filename, ")\n\n");
}
