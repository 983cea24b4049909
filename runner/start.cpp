// start.cpp: loading a game file and starting the game it holds.
#include <optional>
#include <string>

#include "runner/keth-impl.h"

#include "gamefile/include.h"
#include "gamefile/readfile.h"
#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/call-bound.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// The two language levels Keth plays: ASL 3.11-3.53 and Quest 4's 390-410.
constexpr int lowest_version = 311;
constexpr int highest_version = 353;
constexpr int lowest_quest4_version = KethFile::quest4_version;
constexpr int highest_quest4_version = 410;

bool is_font_setting(const std::string& word)
{
    return word == "fontname" || word == "fontsize";
}

// Runs line when it is a start script; true when it was.
bool run_start_line(keth_implementation& engine, const std::string& line)
{
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    if (first_token(line, tok_start, tok_end) != "startscript")
        return false;
    // One character past the keyword, as the other keyword-led lines are read.
    engine.run_script(tok_end < line.size() ? line.substr(tok_end + 1) : std::string());
    return true;
}

// One line in the story for each included library that was found nowhere.
void tell_missing_libraries(keth_implementation& engine)
{
    for (const std::string& name : engine.gf.missing_libraries) {
        // Keth's own stand-in answers for this one; the diagnostic already named it.
        if (iequals(name, stdverbs_library))
            continue;
        engine.gi->print_formatted("This game needs the library " + name +
                                       ", which was not found; some of it may not work. (Keth "
                                       "looks for libraries beside the game and in the folders "
                                       "given with --library-path.)",
                                   true);
    }
}

// One line of the game block read at start: colours, font, version, game type, start room.
void apply_game_setting(keth_implementation& engine, const std::string& line)
{
    struct Setting {
        const char* word;  // the font settings follow "default"
        const char* what;  // its name in the complaint about a missing parameter
        void (*apply)(keth_implementation& engine, const std::string& contents);
    };
    static constexpr Setting settings[] = {
        {"asl-version", nullptr,
         [](keth_implementation& engine, const std::string& contents) {
             int version = parse_int(contents);
             const bool quest3 = version >= lowest_version && version <= highest_version;
             const bool quest4 =
                 version >= lowest_quest4_version && version <= highest_quest4_version;
             if (!quest3 && !quest4)
                 report(engine.gi, "Warning: Keth only supports ASL  versions 3.11 to 3.53");
         }},
        {"background", "background color",
         [](keth_implementation& engine, const std::string& contents) {
             engine.gi->set_background(contents);
         }},
        {"foreground", "foreground color",
         [](keth_implementation& engine, const std::string& contents) {
             engine.gi->set_foreground(contents);
         }},
        {"fontname", "font name",
         [](keth_implementation& engine, const std::string& contents) {
             engine.gi->set_default_font(contents);
         }},
        {"fontsize", "font size",
         [](keth_implementation& engine, const std::string& contents) {
             engine.gi->set_default_font_size(contents);
         }},
        {"start", "start room",
         [](keth_implementation& engine, const std::string& contents) {
             engine.state.location = contents;
         }},
    };

    unsigned tok_start = 0;
    unsigned tok_end = 0;
    std::string word = first_token(line, tok_start, tok_end);
    if (word == "gametype") {
        std::string kind = next_token(line, tok_start, tok_end);
        if (kind == "multiplayer")
            throw KethError("Error: keth is single player only.");
        if (kind != "singleplayer")
            report(engine.gi, "Unexpected game type ", line);
        return;
    }
    if (word == "default") {
        word = next_token(line, tok_start, tok_end);
        if (!is_font_setting(word))
            return;
    } else if (is_font_setting(word)) {
        return;
    }
    for (const Setting& setting : settings) {
        if (word != setting.word)
            continue;
        std::string tok = next_token(line, tok_start, tok_end);
        // Quest 4 games also write "start room <hall>" (convTest.asl in the corpus).
        if (tok == "room" && word == "start" && engine.gf.quest4())
            tok = next_token(line, tok_start, tok_end);
        if (is_param(tok))
            setting.apply(engine, param_contents(tok));
        else if (!setting.what)
            report(engine.gi, "Version ", line, " has invalid version ", tok);
        else
            report(engine.gi, nonparam(setting.what, line));
        return;
    }
}

void run_start_script(keth_implementation& engine, const KethBlock& game)
{
    // Every library's start script comes first, in the order the libraries were included,
    // so that the game's own script finds what they set up.
    for (std::size_t i = game.own_end(); i < game.lines.size(); ++i)
        run_start_line(engine, game.lines[i]);
    for (std::size_t i = 0; i < game.own_end(); ++i) {
        if (run_start_line(engine, game.lines[i]))
            return;
    }
}

}  // namespace

void keth_implementation::set_game(const std::string& filename)
{
    front_end_call call(*this, "start");
    trace("set_game (...)\n");
    start_outcome_ = KethStartOutcome();
    const std::optional<std::string> error = game_error_of([&] { start_game(filename); });
    if (error) {
        trace(*error, "\n");
        report(gi, *error);
        start_outcome_.error = *error;
        // A game that did not start takes no turns: commands are only echoed.
        state.running = false;
    } else if (gf.blocks.empty()) {
        // Also an empty or unreadable file: the front end that read it knows which.
        start_outcome_.error = "it holds no game definitions";
        return;
    }
    trace("s_g: done with set_game (...)\n\n");
}

void keth_implementation::start_game(const std::string& filename)
{
    gf = load_game_file(gi, filename, settings.library_path, settings.quest_rules);
    if (gf.blocks.empty())
        return;
    // The block lookups below take a game block for granted.
    if (gf.block_count("game") == 0)
        throw KethError("Error: no game block found");
    game_file = filename;
    initial_state = KethState(gi, gf);
    if (!settings.transcript_file.empty())
        open_transcript(settings.transcript_file);
    tell_missing_libraries(*this);
    play_from_start();
    start_outcome_.started = true;
}

void keth_implementation::play_from_start()
{
    state = initial_state;
    state.running = true;
    undo_buffer = LimitStack<KethState>(20);
    const KethBlock& game = gf.block("game", 0);
    for (const std::string& line : game.lines)
        apply_game_setting(*this, line);
    run_script("displaytext <intro>");
    run_start_script(*this, game);
    set_room_vars();
    set_object_vars();
    set_doorway_vars();
    set_lookdesc_var();
    if (gf.quest4() && gf.asl_version < visited_after_description_version)
        mark_once(state.location, "visited");
    describe_room();
    // Quest enters the start room as it enters every later one.
    if (settings.quest_rules)
        run_room_script(state.location);
    if (gf.asl_version >= visited_after_description_version)
        mark_once(state.location, "visited");
}

