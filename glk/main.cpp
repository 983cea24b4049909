// main.cpp: keth, the console front end: the Glk start-up, the windows and the event loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
#include <glk.h>
#include <glkstart.h>
}

#include "gamefile/library-path.h"
#include "glk/glk-interface.h"
#include "glk/signals.h"
#include "glk/status.h"
#include "glk/story.h"
#include "glk/terminal.h"
#include "interface/cp1252.h"
#include "interface/internal-error.h"
#include "runner/keth-runner.h"

namespace {

const char* game_filename = nullptr;
// The -library-path folders, in the order given.
std::vector<std::string> library_dirs;
bool quest_rules = false;
const char* restore_filename = nullptr;
const char* transcript_filename = nullptr;
bool status_wanted = true;

bool is_option(const char* arg, const char* name)
{
    // Keth's options take GlkTerm's one-dash spelling and the usual two-dash one.
    return std::strcmp(arg, name) == 0 || (arg[0] == '-' && std::strcmp(arg + 1, name) == 0);
}

constexpr const char* usage_text =
    "usage: keth [GlkTerm options] [-quest-rules] [-restore FILE] [-transcript FILE]\n"
    "            [-nostatus] GAMEFILE\n"
    "  GAMEFILE: the Quest (ASL) game to play, source (.asl) or compiled (.cas).\n"
    "  -quest-rules: play the game by Quest's own rules where they differ.\n"
    "  -restore FILE: go on from a saved game.\n"
    "  -transcript FILE: keep a transcript of the story in FILE.\n"
    "  -nostatus: no status window above the story.\n"
    "'keth -help' lists the GlkTerm options.\n";

constexpr const char* no_timer_text =
    "** The underlying Glk library does not support timers.\n"
    "** If this game tries to use timers, then some\n"
    "** functionality may not work correctly.\n";

// GlkTerm has started curses before glk_main runs, so the usage goes to the terminal once
// curses has let it go.
[[noreturn]] void show_usage()
{
    terminal_restore();
    std::fputs(usage_text, stderr);
    std::exit(1);
}

// Where an internal error is reported: the standard error stream as the program found it,
// before diagnostics were sent to /dev/null.
int report_fd = STDERR_FILENO;

// The terminal first, so that the report is readable and the shell usable.
[[noreturn]] void report_internal_error(const char* what)
{
    terminal_restore();
    internal_error(report_fd, "keth", what);
}

void play(KethGlkInterface& gi)
{
    // Both live as long as the process: quit ends it with the engine still alive.
    KethRunner* runner = make_runner(&gi);
    runner->settings.library_path =
        library_search_path(library_dirs, std::getenv("KETH_LIBRARY_PATH"),
                            std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    runner->settings.quest_rules = quest_rules;
    signals_watch(runner);
    if (transcript_filename)
        runner->settings.transcript_file = transcript_filename;
    status_attach(runner);
    runner->set_game(game_filename);
    const KethStartOutcome& outcome = runner->start_outcome();
    // The reasons go to diagnostics, which the player never sees; a blank screen says nothing.
    if (!outcome.started && !gi.file_reported) {
        const std::string& reason = gi.file_problem.empty() ? outcome.error : gi.file_problem;
        story_put("Keth cannot play " + utf8_to_cp1252(game_filename) + ": " + reason + "\n");
    }
    // A saved game that cannot be used is explained, and the game goes on from its start.
    if (restore_filename && runner->game_running()) {
        const std::string reason = runner->restore_game(restore_filename);
        if (!reason.empty())
            gi.print_formatted(reason + " The game starts from the beginning.", true);
    }
    status_redraw();
    glk_request_timer_events(1000);
    for (;;) {
        runner->run_command(story_read_line("> ", runner));
        status_redraw();
    }
}

}  // namespace

extern "C" {

// GlkTerm compares option names exactly, so each of keth's own options is listed in both
// spellings.
glkunix_argumentlist_t glkunix_arguments[] = {
    {const_cast<char*>("-quest-rules"), glkunix_arg_NoValue,
     const_cast<char*>("play the game by Quest's own rules where they differ")},
    {const_cast<char*>("--quest-rules"), glkunix_arg_NoValue,
     const_cast<char*>("the same")},
    {const_cast<char*>(""), glkunix_arg_ValueFollows,
     const_cast<char*>("filename: The game file to load.")},
    {const_cast<char*>("-library-path"), glkunix_arg_ValueFollows,
     const_cast<char*>("look for the game's libraries in this folder too")},
    {const_cast<char*>("--library-path"), glkunix_arg_ValueFollows,
     const_cast<char*>("the same")},
    {const_cast<char*>("-restore"), glkunix_arg_ValueFollows,
     const_cast<char*>("go on from this saved game")},
    {const_cast<char*>("--restore"), glkunix_arg_ValueFollows, const_cast<char*>("the same")},
    {const_cast<char*>("-transcript"), glkunix_arg_ValueFollows,
     const_cast<char*>("keep a transcript of the story in this file")},
    {const_cast<char*>("--transcript"), glkunix_arg_ValueFollows,
     const_cast<char*>("the same")},
    {const_cast<char*>("-nostatus"), glkunix_arg_NoValue,
     const_cast<char*>("no status window above the story")},
    {const_cast<char*>("--nostatus"), glkunix_arg_NoValue, const_cast<char*>("the same")},
    {nullptr, glkunix_arg_End, nullptr},
};

int glkunix_startup_code(glkunix_startup_t* data)
{
    for (int i = 1; i < data->argc; ++i) {
        if (is_option(data->argv[i], "-library-path") && i + 1 < data->argc)
            library_dirs.push_back(data->argv[++i]);
        else if (is_option(data->argv[i], "-quest-rules"))
            quest_rules = true;
        else if (is_option(data->argv[i], "-restore") && i + 1 < data->argc)
            restore_filename = data->argv[++i];
        else if (is_option(data->argv[i], "-transcript") && i + 1 < data->argc)
            transcript_filename = data->argv[++i];
        else if (is_option(data->argv[i], "-nostatus"))
            status_wanted = false;
        else if (!game_filename)
            game_filename = data->argv[i];
    }
    if (game_filename) {
        glkunix_set_base_file(const_cast<char*>(game_filename));
        // Diagnostics are not for the player; a closed descriptor 2 would be handed to the
        // next file opened and collect them there.
        const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (kept >= 0)
            report_fd = kept;
        int null_fd = open("/dev/null", O_WRONLY);
        if (null_fd >= 0) {
            dup2(null_fd, STDERR_FILENO);
            if (null_fd != STDERR_FILENO)
                close(null_fd);
        }
    }
    terminal_install_restore();
    // Returning false would leave the player a blank screen; glk_main shows the usage.
    return 1;
}

void glk_main()
{
    if (!game_filename)
        show_usage();
    main_window = glk_window_open(nullptr, 0, 0, wintype_TextBuffer, 1);
    if (!main_window)
        return;
    glk_set_window(main_window);
    status_open(status_wanted);
    input_window = glk_window_open(main_window, winmethod_Below | winmethod_Fixed, 1,
                                   wintype_TextBuffer, 0);
    if (!input_window)
        return;
    input_stream = glk_window_get_stream(input_window);
    // An echoed line would scroll the one-line window, which then spends the next key
    // presses on paging itself.
    if (glk_gestalt(gestalt_LineInputEcho, 0))
        glk_set_echo_line_event(input_window, 0);
    timers_supported = glk_gestalt(gestalt_Timer, 0) != 0;
    if (!timers_supported)
        story_put(no_timer_text);

    static KethGlkInterface gi;
    try {
        play(gi);
    } catch (const std::exception& e) {
        report_internal_error(e.what());
    }
}

}  // extern "C"
