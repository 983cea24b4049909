// plain-interface.cpp: the presentation interface of the stdio front end.
#include <cstdio>
#include <cstdlib>

#include "plain/plain-interface.h"

#include "interface/cp1252.h"
#include "interface/game-file.h"
#include "plain/output.h"
#include "runner/keth-runner.h"
#include "util/keth-util.h"

namespace {

// Takes either case of hex digit; -1 marks anything else, which is how ansi_color spots a
// malformed colour.
int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rrggbb" as ";38;2;r;g;b"; anything else is the terminal's own colour.
std::string ansi_color(const std::string& color)
{
    // The length test comes first, so the fixed indexes below stay inside the string; an empty
    // colour ends here too.
    if (color.size() != 7 || color[0] != '#')
        return "";
    std::string out = ";38;2";
    // Each pass turns one pair of digits into a decimal component: "#ff8000" gives 255, 128 and 0,
    // so ";38;2;255;128;0". A bad digit in a later pair discards the whole sequence, not just that
    // component.
    for (std::size_t i = 1; i < 7; i += 2) {
        int hi = hex_value(color[i]);
        int lo = hex_value(color[i + 1]);
        if (hi < 0 || lo < 0)
            return "";
        out += ";" + std::to_string(hi * 16 + lo);
    }
    return out;
}

}  // namespace

std::string ansi_style(const KethFontStyle& style)
{
    // Starting from the reset keeps attributes of the previous style from carrying over. Bold with
    // "#ff0000" becomes ESC "[0;1;38;2;255;0;0m".
    std::string out = "\033[0";
    if (style.bold)
        out += ";1";
    if (style.italic)
        out += ";3";
    if (style.underline)
        out += ";4";
    out += ansi_color(style.color);
    return out + "m";
}

KethPlainInterface::KethPlainInterface(PlainInput& input, bool styles, bool diagnostics)
    : input_(input), styles_(styles), diagnostics_(diagnostics)
{
}

void KethPlainInterface::write(const std::string& bytes, bool story)
{
    // Only the first output after a prompt breaks the line: the flag is dropped here, so the
    // writes that follow continue normally.
    if (prompt_shown_) {
        prompt_shown_ = false;
        prompt_interrupted_ = true;
        std::fputc('\n', stdout);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (story)
        transcript.copy_utf8(bytes);
}

void KethPlainInterface::show_answer(const std::string& answer)
{
    // A terminal has already echoed the typing, so only the transcript lacks it; otherwise write
    // supplies both the screen and the transcript.
    if (input_.is_terminal())
        transcript.copy(answer + "\n");
    else
        write(cp1252_to_utf8(answer) + "\n");
}

void KethPlainInterface::write_text(const std::string& cp1252)
{
    write(cp1252_to_shown_utf8(cp1252));
}

void KethPlainInterface::show_prompt()
{
    // The flags are set after the write, because write would take a prompt still marked as shown
    // for one being interrupted.
    write("\n> ", false);
    prompt_shown_ = true;
    prompt_interrupted_ = false;
}

void KethPlainInterface::skip_echo_of(const std::string& line)
{
    // With piped input the engine's echo is the only sight of the command, so it is let through.
    if (!input_.is_terminal())
        return;
    echo_step_ = 1;
    echo_text_ = "> " + line;
}

bool KethPlainInterface::echo_skipped(bool newline, const std::string& text)
{
    // For a typed "look" the calls swallowed are a newline (step 1 to 2), the text "> look" (2 to
    // 3) and a newline (3 to 0). A call that breaks this order ends the matching and is printed by
    // its caller.
    if (echo_step_ == 1 && newline) {
        echo_step_ = 2;
        return true;
    }
    if (echo_step_ == 2 && !newline && text == echo_text_) {
        echo_step_ = 3;
        return true;
    }
    if (echo_step_ == 3 && newline) {
        echo_step_ = 0;
        return true;
    }
    // Not the echo after all: the line end held back is the game's.
    if (echo_step_ == 2)
        write("\n");
    echo_step_ = 0;
    return false;
}

void KethPlainInterface::tick_while_idle(KethRunner& runner)
{
    idle_tick_ = true;
    runner.tick_timers();
    idle_tick_ = false;
}

bool KethPlainInterface::read_line(std::string& line, const std::function<void()>& on_idle)
{
    // The flush inside input_.read_line ignores failure; this one ends the program before it waits
    // for a player who cannot see the story.
    flush_output();
    bool got = input_.read_line(line, on_idle);
    // Runs even when no line came, since giving up on endless input is itself reported as end of
    // input.
    note_input();
    return got;
}

void KethPlainInterface::note_input()
{
    if (input_.lines_cut() > cuts_reported_) {
        cuts_reported_ = input_.lines_cut();
        debug_print("Input line longer than " + std::to_string(PlainInput::line_max) +
                    " bytes: the rest of it is left out");
    }
    if (input_.gave_up_endless() && !endless_reported_) {
        endless_reported_ = true;
        debug_print("Input goes on for over " + std::to_string(PlainInput::discard_max) +
                    " bytes without a line end: taken as the end of input");
    }
}

bool KethPlainInterface::read_typed_line(std::string& line)
{
    // Clearing the flag before reading limits the discard to the first question of a tick; lines
    // typed ahead for a second question are kept.
    if (idle_tick_) {
        idle_tick_ = false;
        input_.discard_typed_ahead();
    }
    std::string typed;
    if (!read_line(typed))
        return false;
    line = utf8_to_cp1252(typed);
    return true;
}

void KethPlainInterface::note_asked_after_end()
{
    // A turn asks a handful of questions at most; a game asking again and again is waiting
    // for an answer that cannot come.
    constexpr int most_asked_after_end = 20;
    // Questions 1 to 20 return to the game with their default answer; the 21st ends the program.
    if (++asked_after_end_ <= most_asked_after_end)
        return;
    debug_print("Input has ended but the game keeps asking: stopping.");
    std::fflush(stdout);
    std::exit(0);
}

int KethPlainInterface::print_normal(const std::string& text)
{
    if (!echo_skipped(false, text))
        write_text(text);
    return 0;
}

int KethPlainInterface::print_newline()
{
    if (!echo_skipped(true, ""))
        write("\n");
    return 0;
}

int KethPlainInterface::set_style(const KethFontStyle& style)
{
    // Written as non-story bytes, so escape codes stay out of the transcript. It also bypasses
    // echo_skipped, so a style change amid the echo does not upset the matching.
    if (styles_)
        write(ansi_style(style), false);
    return 0;
}

std::string KethPlainInterface::get_file(const std::string& filename)
{
    GameFileResult file = read_game_file(filename);
    // Reset on success as well, because start_failure treats any text here as the reason the game
    // did not start.
    file_error = file.status == GameFileStatus::Read ? "" : file.reason;
    return file.data;
}

std::string KethPlainInterface::get_string()
{
    std::string line;
    if (read_typed_line(line))
        return line;
    note_asked_after_end();
    return "";
}

void KethPlainInterface::debug_print(const std::string& text)
{
    if (diagnostics_)
        KethInterface::debug_print(text);
}

int KethPlainInterface::wait_keypress(const std::string& prompt)
{
    // Piped input has no key to wait for; reading here would swallow the next command.
    if (!input_.is_terminal())
        return 0;
    write_text(prompt.empty() ? "[Press Enter]" : prompt);
    std::string ignored;
    if (!read_typed_line(ignored)) {
        // Ctrl-D has no echo to end the prompt's line.
        write("\n");
        note_asked_after_end();
    }
    return 0;
}

int KethPlainInterface::clear_screen()
{
    if (input_.is_terminal())
        write("\033[H\033[2J", false);
    return 0;
}

int KethPlainInterface::set_foreground(const std::string& color)
{
    return colour_status(color);
}

int KethPlainInterface::set_background(const std::string& color)
{
    return colour_status(color);
}

unsigned KethPlainInterface::make_choice(const std::string& question,
                                         const std::vector<std::string>& choices)
{
    // Without choices there is no valid range to clamp to, so nothing is asked.
    if (choices.empty())
        return 0;
    write_text(question + "\n");
    for (std::size_t i = 0; i < choices.size(); ++i)
        write_text(std::to_string(i + 1) + ": " + choices[i] + "\n");
    int count = static_cast<int>(choices.size());
    write("Choose [1-" + std::to_string(count) + "]> ");
    std::string line;
    bool answered = read_typed_line(line);
    // End of input counts as choosing 1. The value is 1-based up to the return, so a typed 2 is
    // shown as 2 and returned as index 1.
    int value = clamp_choice(answered ? parse_int(line) : 1, count);
    write("Chosen: " + std::to_string(value) + "\n");
    if (!answered)
        note_asked_after_end();
    return static_cast<unsigned>(value - 1);
}

bool KethPlainInterface::choose_yes_no(const std::string& question)
{
    write(cp1252_to_utf8(question) + " (yes/no)> ");
    std::string line;
    // End of input answers no; the line end closes the question's line, which no typed Enter has
    // done.
    if (!read_typed_line(line)) {
        write("\n");
        note_asked_after_end();
        return false;
    }
    show_answer(line);
    // Case and surrounding blanks do not matter, so " YES " is a yes; everything but "y" and "yes"
    // is a no.
    const std::string answer = lcase(trim(line));
    return answer == "y" || answer == "yes";
}

// The name is taken as typed, in the system's own encoding of file names; an empty line, or
// the end of input, cancels.
std::string KethPlainInterface::ask_file_name(FileUse, bool)
{
    write("File name: ");
    std::string typed;
    // Reads from input_ directly, because read_typed_line would convert the bytes to Windows-1252
    // and could change the name.
    if (!input_.read_line(typed)) {
        write("\n");
        note_asked_after_end();
        return "";
    }
    if (input_.is_terminal())
        transcript.copy_utf8(typed + "\n");
    else
        write(typed + "\n");
    return trim(typed);
}
