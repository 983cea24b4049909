// statements-output.cpp: statements that print, ask the front end, or end the game.
#include <string>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "script/line-pieces.h"
#include "util/keth-util.h"
#include "util/trace.h"

void keth_implementation::statement_background(const std::string& line, unsigned pos,
                                               std::string&)
{
    std::string tok = next_after(line, pos);
    // This diagnostic names foreground for background as well: one text for both.
    if (!is_param(tok))
        return report(gi, "Expected parameter after foreground in ", line);
    gi->set_background(eval_param(tok));
}

// The console has no sound and no pictures: Quest 4 games play them without a word, while
// an older game's line is still reported as one this interpreter does not carry out.
void keth_implementation::statement_media(const std::string& line, unsigned pos,
                                          std::string& return_value)
{
    if (!gf.quest4())
        statement_unrecognized(line, pos, return_value);
}

void keth_implementation::statement_clear(const std::string&, unsigned, std::string&)
{
    gi->clear_screen();
}

void keth_implementation::statement_debug(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after debug in ", line);
    report(gi, eval_param(tok));
}

// The lines go out verbatim: a text block carries neither markup nor substitutions.
void keth_implementation::statement_displaytext(const std::string& line, unsigned pos,
                                                std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after displaytext in ", line);
    const KethBlock* block = gf.find_by_name("text", param_contents(tok));
    if (!block)
        return report(gi, "No such text block ", tok);
    for (const std::string& text : block->lines) {
        gi->print_normal(text);
        gi->print_newline();
    }
}

void keth_implementation::statement_dontprocess(const std::string&, unsigned, std::string&)
{
    dont_process = true;
}

void keth_implementation::statement_foreground(const std::string& line, unsigned pos,
                                               std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after foreground in ", line);
    gi->set_foreground(eval_param(tok));
}

void keth_implementation::statement_msg(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after msg in ", line);
    print_eval(param_contents(tok));
}

// The duration is read as written: pause <%t%> pauses for 0.
void keth_implementation::statement_pause(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return trace("Expected parameter after pause in ", line, "\n");
    gi->pause(eval_int(param_contents(tok), settings.quest_rules));
}

// The rest of the script still runs; the cleared flag only stops further turns and timers.
void keth_implementation::statement_playerlose(const std::string&, unsigned, std::string&)
{
    run_script("displaytext <lose>");
    state.running = false;
}

void keth_implementation::statement_playerwin(const std::string&, unsigned, std::string&)
{
    run_script("displaytext <win>");
    state.running = false;
}

void keth_implementation::statement_say(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after say in ", line);
    gi->print_formatted("\"" + eval_param(tok) + "\"", true);
}

void keth_implementation::statement_speak(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after speak in ", line);
    gi->speak(eval_param(tok));
}

void keth_implementation::statement_stop(const std::string&, unsigned, std::string&)
{
    state.running = false;
}

void keth_implementation::statement_wait(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    // Quest 4 games may give the prompt of a bare wait as the message "defaultwait".
    std::string prompt;
    if (tok.empty() && gf.quest4() && game_error_text("defaultwait", prompt))
        prompt = eval_string(prompt);
    if (tok.empty())
        return static_cast<void>(gi->wait_keypress(prompt));
    if (!is_param(tok))
        return report(gi, "Expected parameter after wait in ", line);
    gi->wait_keypress(eval_param(tok));
}
