// main.cpp: keth-plain, the stdio front end for scripts, screen readers and transcript tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "gamefile/library-path.h"
#include "interface/cp1252.h"
#include "interface/internal-error.h"
#include "plain/output.h"
#include "plain/plain-interface.h"
#include "runner/keth-runner.h"
#include "util/trace.h"

namespace {

// Turns the command line into options, starts a game on a stdio interface and feeds it one input
// line at a time until input ends. The options reach the runner's settings before the game is
// loaded, then a saved game may be restored, and play takes over. Errors go to standard error,
// after standard output is flushed once the game is involved, so that the two keep their order.
// The status is 0 after a normal end, help or version, 2 for a bad command line, and 1 when the
// game, the restore or the input fails.
constexpr const char* version_text = "keth-plain " KETH_VERSION "\n";

constexpr const char* usage_text =
    "Usage: keth-plain [options] GAMEFILE\n"
    "Plays a Quest (ASL) game on standard input and output.\n"
    "\n"
    "  --diagnostics        write diagnostics about the game to standard error\n"
    "  --trace              write trace lines to standard error as well\n"
    "  --ticks-per-line N   tick the game's timers N times after each input line\n"
    "  --ansi               show text styles as ANSI codes even when not on a terminal\n"
    "  --library-path DIR   look for the game's libraries in DIR too (may be repeated)\n"
    "  --quest-rules        play the game by Quest's own rules where they differ\n"
    "  --restore FILE       go on from a saved game once the game has started\n"
    "  --transcript FILE    keep a transcript of the story in FILE\n"
    "  -h, --help           show this text\n"
    "  --version            show the version\n";

struct PlainOptions {
    bool diagnostics = false;
    bool trace = false;
    bool ansi = false;
    bool quest_rules = false;
    long ticks_per_line = 0;
    std::vector<std::string> library_dirs;
    std::string restore_file;
    std::string transcript_file;
    std::string game;
};

// Exit and Fail both mean that the user has already been told; only Run leaves work to do.
enum class ParseResult { Run, Exit, Fail };

using OptionHandler = bool (*)(PlainOptions& opts, const char* value);

// A handler gets a null value when takes_value is false. Such a handler must not return false,
// because the failure message appends the value.
struct OptionRow {
    const char* name;
    bool takes_value;
    OptionHandler handler;
};

bool option_diagnostics(PlainOptions& opts, const char*)
{
    opts.diagnostics = true;
    return true;
}

bool option_trace(PlainOptions& opts, const char*)
{
    opts.trace = true;
    return true;
}

bool option_ansi(PlainOptions& opts, const char*)
{
    opts.ansi = true;
    return true;
}

// Decimal digits only, capped so that a huge count cannot hang a test run.
bool option_quest_rules(PlainOptions& opts, const char*)
{
    opts.quest_rules = true;
    return true;
}

bool option_ticks_per_line(PlainOptions& opts, const char* value)
{
    std::string_view text(value);
    // Seven digits at most keep n at 9999999 or below, so the sum cannot overflow a long.
    if (text.empty() || text.size() > 7)
        return false;
    long n = 0;
    for (char c : text) {
        // A sign is refused too: "-5" fails at its first character, "12x" at its last.
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    opts.ticks_per_line = n;
    return true;
}

bool option_library_path(PlainOptions& opts, const char* value)
{
    // Repeats add up in command-line order.
    opts.library_dirs.push_back(value);
    return true;
}

bool option_restore(PlainOptions& opts, const char* value)
{
    opts.restore_file = value;
    // An empty name is refused because main reads an empty restore_file as no restore wanted.
    return !opts.restore_file.empty();
}

bool option_transcript(PlainOptions& opts, const char* value)
{
    opts.transcript_file = value;
    return !opts.transcript_file.empty();
}

constexpr OptionRow option_table[] = {
    {"--diagnostics", false, option_diagnostics},
    {"--trace", false, option_trace},
    {"--ticks-per-line", true, option_ticks_per_line},
    {"--ansi", false, option_ansi},
    {"--library-path", true, option_library_path},
    {"--quest-rules", false, option_quest_rules},
    {"--restore", true, option_restore},
    {"--transcript", true, option_transcript},
};

ParseResult fail_usage(const std::string& message)
{
    std::fprintf(stderr, "keth-plain: %s\nTry 'keth-plain --help'.\n", message.c_str());
    return ParseResult::Fail;
}

// The whole name must match, so "--ticks-per-line=5" is unknown. The pointer is into the static
// table and stays valid; null means no such option.
const OptionRow* find_option(std::string_view name)
{
    for (const auto& row : option_table) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

ParseResult parse_options(int argc, char** argv, PlainOptions& opts)
{
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // After this, a game file whose name starts with a dash can be given.
        if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && (arg == "-h" || arg == "--help")) {
            std::fputs(usage_text, stdout);
            return ParseResult::Exit;
        } else if (!options_done && arg == "--version") {
            std::fputs(version_text, stdout);
            return ParseResult::Exit;
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not get here; it is taken as the game's name.
            const OptionRow* row = find_option(arg);
            if (!row)
                return fail_usage("unknown option " + arg);
            const char* value = nullptr;
            if (row->takes_value) {
                if (i + 1 >= argc)
                    return fail_usage(arg + " needs a value");
                // The next argument is taken whatever it looks like: "--restore --trace" names a
                // file "--trace". Advancing i keeps it from being read again as an option.
                value = argv[++i];
            }
            if (!row->handler(opts, value))
                return fail_usage("bad value for " + arg + ": " + value);
        } else if (opts.game.empty()) {
            opts.game = arg;
        } else {
            return fail_usage("only one game file, please");
        }
    }
    if (opts.game.empty())
        return fail_usage("no game file given");
    return ParseResult::Run;
}

// An error text as one line of UTF-8, however the game file wrote it.
std::string one_line(const std::string& text)
{
    std::string line = cp1252_to_shown_utf8(text);
    // The conversion has dropped CRs and replaced other controls, so only these two can still
    // break the line: "a\r\nb\tc" becomes "a b c".
    for (char& c : line) {
        if (c == '\n' || c == '\t')
            c = ' ';
    }
    return line;
}

void play(KethRunner& runner, KethPlainInterface& gi, PlainInput& input, long ticks)
{
    // Left empty unless input is a terminal; with piped input the fixed count of ticks after each
    // line moves the timers instead, so runs do not depend on this idle callback.
    std::function<void()> on_idle;
    if (input.is_terminal()) {
        on_idle = [&runner, &gi] {
            gi.tick_while_idle(runner);
            // Asked after the tick, so that a prompt the tick disturbed is shown again in the same
            // pass.
            if (gi.prompt_interrupted())
                gi.show_prompt();
        };
    }
    std::string typed;
    for (;;) {
        if (input.is_terminal())
            gi.show_prompt();
        bool got = gi.read_line(typed, on_idle);
        // Comes before the test of got, so the prompt is ended at the end of input as well.
        gi.end_prompt();
        if (!got) {
            // Ctrl-D at the prompt: the shell's prompt belongs on a line of its own.
            if (input.is_terminal())
                gi.print_newline();
            return;
        }
        // The game's text is Windows-1252, so a typed character without such a form reaches it as
        // "?".
        std::string line = utf8_to_cp1252(typed);
        // Must precede the command, and takes the converted line, so that it is compared with the
        // same bytes the runner gets.
        gi.skip_echo_of(line);
        runner.run_command(line);
        // Timers move after the command has finished: with 3, each line is followed by three
        // ticks, and with the default 0 by none.
        for (long i = 0; i < ticks; ++i)
            runner.tick_timers();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    PlainOptions opts;
    switch (parse_options(argc, argv, opts)) {
    case ParseResult::Exit:
        return 0;
    case ParseResult::Fail:
        return 2;
    case ParseResult::Run:
        break;
    }
    // Set before the runner exists, so that tracing covers its making and the loading of the game.
    if (opts.trace)
        set_trace_stream(stderr);

    guard_output_at_exit();
    PlainInput input(STDIN_FILENO);
    // The --ansi option turns styles on for a pipe or file too, while the reset at exit depends on
    // the terminal alone.
    bool styles = opts.ansi || isatty(STDOUT_FILENO) == 1;
    // A game that quits in bold must not leave the shell bold; output to a file stays as
    // the game made it.
    if (isatty(STDOUT_FILENO) == 1)
        std::atexit([] { std::fputs("\033[0m", stdout); });
    KethPlainInterface gi(input, styles, opts.diagnostics);
    // Declared after gi and input, so on return it is destroyed first, while the interface it was
    // given still exists.
    std::unique_ptr<KethRunner> runner(make_runner(&gi));
    // The settings are filled in before set_game so that they hold while the game loads. An unset
    // variable is passed on as null.
    runner->settings.library_path = library_search_path(
        opts.library_dirs, std::getenv("KETH_LIBRARY_PATH"), std::getenv("XDG_DATA_HOME"),
        std::getenv("HOME"));
    runner->settings.quest_rules = opts.quest_rules;
    runner->settings.transcript_file = opts.transcript_file;

    try {
        runner->set_game(opts.game);
        const KethStartOutcome& outcome = runner->start_outcome();
        if (!outcome.started) {
            // The reader's own reason first: it knows why a file gave nothing.
            const std::string& reason = gi.file_error.empty() ? outcome.error : gi.file_error;
            std::fflush(stdout);
            std::fprintf(stderr, "keth-plain: %s: %s\n", opts.game.c_str(),
                         one_line(reason).c_str());
            return 1;
        }
        if (!opts.restore_file.empty()) {
            // An empty reason means that the restore succeeded.
            const std::string reason = runner->restore_game(opts.restore_file);
            if (!reason.empty()) {
                std::fflush(stdout);
                std::fprintf(stderr, "keth-plain: %s: %s\n", opts.restore_file.c_str(),
                             one_line(reason).c_str());
                return 1;
            }
        }
        play(*runner, gi, input, opts.ticks_per_line);
    } catch (const std::exception& e) {
        // The story so far stays before the report.
        std::fflush(stdout);
        // Does not return, so the steps after the try block are skipped.
        internal_error(STDERR_FILENO, "keth-plain", e.what());
    }
    flush_output();
    // play returns alike at the end of input and on a failed read; only this tells them apart, and
    // a failed read must not end with status 0.
    if (input.read_error() != 0) {
        std::fprintf(stderr, "keth-plain: standard input: %s\n", std::strerror(input.read_error()));
        return 1;
    }
    return 0;
}
