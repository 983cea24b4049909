// player-commands.cpp: the interpreter's own commands: save, restore, restart, transcripts,
// undo, quit, status and help, typed plainly or with a "/" in front.
#include <string>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "state/state-io.h"
#include "state/state-read.h"
#include "util/keth-error.h"
#include "util/keth-util.h"

namespace {

using Command = void (*)(keth_implementation& engine);

// One row pairs the text a player types with the function that runs it. The name must be stored as
// command_form returns it, in lower case with single blanks and without the "/", or find_command
// will never match it.
struct CommandRow {
    const char* name;
    Command run;
};

// Kept by hand, apart from the tables below: a command added there shows up in /help and in the
// reply to an unknown "/" word only when it is added here too.
constexpr const char* command_list =
    "/save, /restore, /restart, /transcript, /transcript off, /undo, /quit, /status, /help";

// Lower case, no blanks around, one blank between words.
std::string command_form(const std::string& line)
{
    std::string out;
    bool blank = false;
    for (char c : line) {
        if (is_white(c)) {
            // A blank is only remembered here and written when another character follows, so
            // leading and trailing ones vanish: "  Transcript   OFF " becomes "transcript off".
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += to_lower(c);
    }
    return out;
}

// The length is deduced from the table, so both tables can share this search. The whole name must
// match, and the pointer returned points into the table itself.
template <std::size_t N>
const CommandRow* find_command(const CommandRow (&table)[N], const std::string& name)
{
    for (const CommandRow& row : table)
        if (name == row.name)
            return &row;
    return nullptr;
}

std::string base_name(const std::string& path)
{
    // "games/a.asl" gives "a.asl"; a path without a slash comes back whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name the game gives itself in its define line; "game" when it gives none.
std::string game_title(const KethFile& gf)
{
    // Takes a game block for granted, so callers check block_count("game") first.
    const KethBlock& game = gf.block("game", 0);
    for (const std::string& line : game.lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        // The second test reads on from where the first stopped, and is reached only when the line
        // begins with "game".
        if (first_token(line, tok_start, tok_end) != "game" ||
            next_token(line, tok_start, tok_end) != "name")
            continue;
        const std::string name = next_token(line, tok_start, tok_end);
        // A name that is not a parameter is passed over, and the search goes on with the following
        // lines.
        if (is_param(name))
            return param_contents(name);
    }
    return game.name;
}

void command_save(keth_implementation& engine)
{
    if (engine.gf.block_count("game") == 0)
        return engine.gi->print_formatted("There is no game to save.", true);
    if (!engine.state.running)
        return engine.gi->print_formatted("The game has ended: there is nothing to save.", true);
    const std::string filename = engine.gi->ask_file_name(FileUse::SavedGame, true);
    if (filename.empty())
        return;
    // A failed save is caught here and becomes a message, so the game goes on. The title put in
    // the header is what restore_game checks a saved game against.
    try {
        save_state(saved_header(game_title(engine.gf), base_name(engine.game_file)), filename,
                   engine.state);
        engine.gi->print_formatted("Saved.", true);
    } catch (const KethError& e) {
        engine.gi->print_formatted(std::string(e.what()) + ": the game was not saved.", true);
    }
}

void command_restore(keth_implementation& engine)
{
    const std::string filename = engine.gi->ask_file_name(FileUse::SavedGame, false);
    if (filename.empty())
        return;
    // Neither a game block nor a running game is tested here: restore_game does the first itself,
    // and an ended game may be restored. It also prints its own success message, so only a refusal
    // is left to show.
    const std::string reason = engine.restore_game(filename);
    if (!reason.empty())
        engine.gi->print_formatted(reason, true);
}

void command_restart(keth_implementation& engine)
{
    if (engine.gf.block_count("game") == 0)
        return engine.gi->print_formatted("There is no game to restart.", true);
    if (!engine.gi->choose_yes_no("Restart the game from the beginning?"))
        return;
    // When "restart" is typed plainly, this happens inside a turn; the flag makes run_command skip
    // the after-turn scripts and the undo copy, which belong to the game just left.
    engine.turn_replaced = true;
    engine.play_from_start();
    engine.gi->update_sidebars();
}

void command_transcript(keth_implementation& engine, bool on)
{
    if (!on) {
        if (!engine.gi->transcript.is_open())
            return engine.gi->print_formatted("No transcript is being written.", true);
        // Printed before the file is closed, while the transcript can still take the line.
        engine.gi->print_formatted("The transcript ends here.", true);
        engine.gi->transcript.close();
        return;
    }
    if (engine.gi->transcript.is_open())
        return engine.gi->print_formatted(
            "A transcript is being written already; \"transcript off\" ends it.", true);
    if (engine.gf.block_count("game") == 0)
        return engine.gi->print_formatted("There is no game to keep a transcript of.", true);
    const std::string filename = engine.gi->ask_file_name(FileUse::Transcript, true);
    if (filename.empty())
        return;
    const std::string reason = engine.open_transcript(filename);
    engine.gi->print_formatted(reason.empty() ? "The transcript starts here." : reason, true);
}

void command_status(keth_implementation& engine)
{
    if (engine.gf.block_count("game") == 0)
        return engine.gi->print_formatted("There is no game.", true);
    // No return here: the room, status and exits of an ended game are still shown after the
    // notice.
    if (!engine.state.running)
        engine.gi->print_formatted("The game has ended: /restart, /restore, /undo or /quit.",
                                   true);
    engine.gi->print_normal("Room: " + engine.room_name());
    engine.gi->print_newline();
    std::string vars;
    // The separator goes before each text but the first, as in "a | b | c"; with no texts, the
    // status line is left out.
    for (const std::string& text : engine.get_status_vars())
        vars += (vars.empty() ? "" : " | ") + text;
    if (!vars.empty())
        engine.gi->print_formatted("Status: " + vars, true);
    const std::string exits = short_exit_names(engine.get_valid_exits());
    engine.gi->print_normal("Exits: " + (exits.empty() ? std::string("none") : exits));
    engine.gi->print_newline();
}

void command_help(keth_implementation& engine)
{
    engine.gi->print_formatted(std::string("Keth's own commands: ") + command_list + ".", true);
    engine.gi->print_formatted(
        "save, restore (or load), restart, transcript (or script) and transcript off (or "
        "unscript) also work without the \"/\" when the game has no command of that name.",
        true);
}

// These work with or without the "/". Aliases are rows of their own, and "transcript off" is one
// name because a line is matched whole, not word by word.
constexpr CommandRow player_commands[] = {
    {"save", command_save},
    {"restore", command_restore},
    {"load", command_restore},
    {"restart", command_restart},
    {"transcript", [](keth_implementation& e) { command_transcript(e, true); }},
    {"script", [](keth_implementation& e) { command_transcript(e, true); }},
    {"transcript off", [](keth_implementation& e) { command_transcript(e, false); }},
    {"unscript", [](keth_implementation& e) { command_transcript(e, false); }},
};

// Only with a "/" in front: the plain words belong to the game and the built-in verbs.
constexpr CommandRow slash_only_commands[] = {
    {"undo", [](keth_implementation& e) { e.command_undo(); }},
    {"quit", [](keth_implementation& e) { e.verb_quit({}); }},
    {"status", command_status},
    {"help", command_help},
};

}  // namespace

// Any line starting with "/" is used up here, even an unknown one, so it never reaches the game.
// run_command calls this before its test for a running game, which is why /undo and /restore work
// after the end.
bool keth_implementation::try_slash_command(const std::string& line)
{
    const std::string form = command_form(line);
    if (form.empty() || form[0] != '/')
        return false;
    // Only the "/" is cut off: "/ save" leaves " save" with its blank, which matches no row.
    const std::string name = form.substr(1);
    const CommandRow* row = find_command(player_commands, name);
    if (row == nullptr)
        row = find_command(slash_only_commands, name);
    if (row != nullptr) {
        row->run(*this);
    } else {
        gi->print_formatted("\"" + trim(line) + "\" is not one of Keth's commands: " +
                                command_list + ".",
                            true);
    }
    return true;
}

// Called only after the game has declined the line, so a game's own "save" wins. False lets
// run_command print its "badcommand" error.
bool keth_implementation::try_player_command(const std::string& line)
{
    const CommandRow* row = find_command(player_commands, command_form(line));
    if (row == nullptr)
        return false;
    row->run(*this);
    return true;
}

bool keth_implementation::game_running() const
{
    return state.running;
}

// Returns an empty string on success, otherwise the reason for refusing. Everything is read and
// checked in a local SavedGame first, so a refusal leaves the current game untouched.
std::string keth_implementation::restore_game(const std::string& filename)
{
    if (gf.block_count("game") == 0)
        return "There is no game to restore.";
    std::string bytes;
    std::string reason;
    if (!read_saved_file(filename, bytes, reason))
        return reason;
    SavedGame saved;
    if (!parse_saved_game(bytes, saved, reason))
        return reason;
    const std::string game_name = game_title(gf);
    if (saved.game_name != game_name)
        return "That is a saved game of \"" + saved.game_name + "\", not of \"" + game_name +
               "\".";
    if (!fits_game(saved.state, initial_state, gf, reason))
        return reason;

    // The restored records count as added to the initial state, as far as they are larger.
    const std::size_t initial_bytes = [this] {
        KethOutputStream out;
        write_state(out, initial_state);
        return out.bytes().size();
    }();
    // The sizes are unsigned, so the comparison keeps a smaller file from wrapping round: 1200
    // bytes against 1000 count as 200 added, 900 against 1000 as 0.
    saved.state.added_bytes = bytes.size() > initial_bytes ? bytes.size() - initial_bytes : 0;
    if (saved.state.added_bytes > KethState::max_added_bytes)
        return "The saved game holds more than this interpreter keeps.";
    // The game being replaced may have ended; without this, run_command would ignore the turns
    // that follow.
    saved.state.running = true;
    state = std::move(saved.state);
    undo_buffer = LimitStack<KethState>(20);
    // The restored state becomes the bottom copy, because command_undo needs two: the first turn
    // afterwards adds the second and can then be undone.
    undo_buffer.push(state);
    turn_replaced = true;
    gi->print_formatted("Restored.", true);
    gi->update_sidebars();
    // The same variables, in the same order, as play_from_start sets before describing the room;
    // the intro and start scripts are not run again.
    set_room_vars();
    set_object_vars();
    set_doorway_vars();
    set_lookdesc_var();
    describe_room();
    return "";
}

std::string keth_implementation::open_transcript(const std::string& filename)
{
    if (!gi->transcript.open(filename, game_title(gf)))
        return "Unable to open \"" + filename + "\": no transcript is written.";
    return "";
}

void keth_implementation::command_undo()
{
    // While the game runs, the top copy is the state the last turn left, so going back means
    // dropping it and taking the one below: from A, B, C to B. B stays on the stack for the next
    // undo, and a single copy has nothing beneath it.
    if (undo_buffer.size() > 1) {
        undo_buffer.pop();
        state = undo_buffer.peek();
        gi->print_formatted("Undone.", true);
    } else {
        gi->print_formatted("(No more undo information available!)", true);
    }
}
