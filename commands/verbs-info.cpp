// verbs-info.cpp: the built-in verbs about the player and the game: inventory, help, about, quit.
#include <array>
#include <cstdlib>
#include <string_view>

#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// Adjacent literals join with nothing between them, so a word break at the end of a piece needs
// its space inside the quotes.
constexpr std::string_view help_text =
    "|b|cl|s14Quest Quick Help|xb|cb|s00|n|n|cl|bMoving|xb|cb Press the direction buttons in "
    "the 'Compass' pane, or type |bGO NORTH|xb, |bSOUTH|xb, |bE|xb, etc. |xnTo go into a "
    "place, type |bGO TO ...|xb . To leave a place, type |bOUT, EXIT|xb or |bLEAVE|xb, or "
    "press the '|crOUT|cb' button.|n|cl|bObjects and Characters|xb|cb Use |bTAKE ...|xb, "
    "|bGIVE ... TO ...|xb, |bTALK|xb/|bSPEAK TO ...|xb, |bUSE ... ON|xb/|bWITH ...|xb, "
    "|bLOOK AT ...|xb, etc.|n|cl|bExit Quest|xb|cb Type |bQUIT|xb to leave Quest.|n|cl|bMisc"
    "|xb|cb Type |bABOUT|xb to get information on the current game.";

// The keyword is compared with a line's second token. The label goes straight before the value, so
// it carries its own colon and space; an empty one prints the value alone.
struct about_row {
    std::string_view keyword;
    std::string_view label;
};

// One pass over the game block per row, so all versions come before all authors, and so on.
constexpr std::array<about_row, 4> about_rows = {{
    {"version", "Version "},
    {"author", "Author: "},
    {"copyright", "Copyright: "},
    {"info", ""},
}};

}  // namespace

// The verb table calls every handler with an object list; this verb's patterns bind nothing, so
// the list goes unused.
void keth_implementation::verb_inventory(const std::vector<std::string>&)
{
    std::vector<std::vector<std::string>> carried = get_inventory();
    gi->print_formatted(carried.empty() ? "You are carrying nothing." : "You are carrying:",
                        true);
    // An entry with no fields still gets its own, blank, line.
    for (const std::vector<std::string>& entry : carried) {
        // Names are shown as written, markup and all.
        gi->print_normal(entry.empty() ? std::string() : entry[0]);
        gi->print_newline();
    }
}

void keth_implementation::verb_help(const std::vector<std::string>&)
{
    gi->print_formatted(std::string(help_text), true);
}

void keth_implementation::verb_about(const std::vector<std::string>&)
{
    const KethBlock* game = gf.find_by_name("game", "game");
    if (!game)
        return;
    trace(*game, "\n");
    if (!game->lines.empty()) {
        // In "define game <Restore fixture>" the third token is "<Restore fixture>", brackets
        // included, as is_param expects.
        std::string name = nth_token(game->lines[0], 3);
        if (is_param(name))
            gi->print_formatted("Game name: " + eval_param(name), true);
    }
    for (const about_row& row : about_rows) {
        for (const std::string& line : game->lines) {
            unsigned tok_start = 0;
            unsigned tok_end = 0;
            // The order matters: first_token sets the offsets from which next_token reads on. With
            // "game author <Ada>" they then stand after "author", and the row prints "Author:
            // Ada".
            if (first_token(line, tok_start, tok_end) != "game" ||
                next_token(line, tok_start, tok_end) != row.keyword)
                continue;
            std::string param = next_token(line, tok_start, tok_end);
            if (is_param(param))
                gi->print_formatted(std::string(row.label) + eval_param(param), true);
        }
    }
}

// Front ends restore the terminal and flush their output from atexit handlers.
void keth_implementation::verb_quit(const std::vector<std::string>&)
{
    // A hook that returns leaves the process running, and control goes back to the command's
    // caller.
    if (quit_hook) {
        quit_hook();
        return;
    }
    // exit runs the atexit handlers but destroys no local objects of the calls still open.
    std::exit(0);
}
