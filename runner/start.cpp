// start.cpp: loading a game file and starting the game it holds.
#include <exception>
#include <string>

#include "runner/keth-impl.h"

#include "gamefile/readfile.h"
#include "interface/keth-interface.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

constexpr int lowest_version = 311;
constexpr int highest_version = 353;

// What the complaint about a missing parameter calls each setting.
const char* setting_label(const std::string& setting)
{
    if (setting == "background")
        return "background color";
    if (setting == "foreground")
        return "foreground color";
    if (setting == "fontname")
        return "font name";
    if (setting == "fontsize")
        return "font size";
    return "start room";
}

}  // namespace

void keth_implementation::set_game(const std::string& filename)
{
    trace("set_game (", filename, ")\n");
    try {
        gf = load_game_file(gi, filename);
        if (gf.blocks.empty())
            return;
        // The block lookups below take a game block for granted.
        if (gf.block_count("game") == 0)
            throw KethError("Error: no game block found");
        state = KethState(gi, gf);
        state.running = true;
        const KethBlock& game = gf.block("game", 0);
        for (const std::string& line : game.lines)
            apply_game_setting(line);
        run_script("displaytext <intro>");
        run_start_script(game);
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

void keth_implementation::apply_game_setting(const std::string& line)
{
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    const std::string word = first_token(line, tok_start, tok_end);
    std::string setting = word;
    if (word == "default") {
        setting = next_token(line, tok_start, tok_end);
        if (setting != "fontname" && setting != "fontsize")
            return;
    } else if (word == "gametype") {
        std::string kind = next_token(line, tok_start, tok_end);
        if (kind == "multiplayer")
            throw KethError("Error: keth is single player only.");
        if (kind != "singleplayer")
            gi->debug_print("Unexpected game type " + line);
        return;
    } else if (word != "asl-version" && word != "background" && word != "foreground"
               && word != "start") {
        return;
    }

    const std::string tok = next_token(line, tok_start, tok_end);
    if (!is_param(tok)) {
        if (word == "asl-version")
            return gi->debug_print("Version " + line + " has invalid version " + tok);
        return gi->debug_print(nonparam(setting_label(setting), line));
    }
    const std::string contents = param_contents(tok);
    if (setting == "asl-version") {
        int version = parse_int(contents);
        if (version < lowest_version || version > highest_version)
            gi->debug_print("Warning: Keth only supports ASL  versions 3.11 to 3.53");
    } else if (setting == "background") {
        gi->set_background(contents);
    } else if (setting == "foreground") {
        gi->set_foreground(contents);
    } else if (setting == "fontname") {
        gi->set_default_font(contents);
    } else if (setting == "fontsize") {
        gi->set_default_font_size(contents);
    } else {
        state.location = contents;
    }
}

void keth_implementation::run_start_script(const KethBlock& game)
{
    for (const std::string& line : game.lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "startscript")
            continue;
        // One character past the keyword, as the other keyword-led lines are read.
        run_script(tok_end < line.size() ? line.substr(tok_end + 1) : std::string());
        return;
    }
}
