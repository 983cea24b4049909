// keth-interface.cpp: the default behaviour of the presentation interface.
#include "interface/keth-interface.h"

#include <cstdio>

#include "util/keth-util.h"

// Supplies the fallback behaviour for a front end that overrides little: most operations just
// answer with a fixed value, and a few are built on others. Yes/no questions go through
// make_choice, style changes through set_style, and diagnostics through diagnose to debug_print,
// counted only while a call is open.
int KethInterface::set_style(const KethFontStyle&)
{
    return 2;
}

std::string KethInterface::get_string()
{
    return "-- NOT SUPPORTED YET --";
}

void KethInterface::debug_print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

int KethInterface::wait_keypress(const std::string&)
{
    return 2;
}

int KethInterface::pause(int)
{
    return 2;
}

int KethInterface::clear_screen()
{
    return 2;
}

int KethInterface::reserved_a()
{
    return 2;
}

int KethInterface::reserved_b(const std::string&, bool, bool)
{
    return 2;
}

bool KethInterface::choose_yes_no(const std::string& question)
{
    // Index 0 is "Yes", so any other answer counts as no.
    return make_choice(question, {"Yes", "No"}) == 0;
}

int KethInterface::reserved_c(const std::string&, bool)
{
    return 0;
}

int KethInterface::speak(const std::string&)
{
    return 2;
}

KethInterface::~KethInterface() = default;

void KethInterface::update_sidebars()
{
}

std::string KethInterface::ask_file_name(FileUse, bool)
{
    return "";
}

int KethInterface::update_style()
{
    return set_style(style);
}

void KethInterface::set_default_font(const std::string& name)
{
    default_font = name;
}

void KethInterface::set_default_font_size(const std::string& text)
{
    default_font_size = static_cast<unsigned>(parse_int(text));
}

int clamp_choice(int typed, int count)
{
    // The upper end is applied first, so a count of 0 still gives 1. With count 3, typed 7 gives 3
    // and typed -2 gives 1.
    if (typed > count)
        typed = count;
    return typed < 1 ? 1 : typed;
}

int colour_status(const std::string& color)
{
    return color.empty() ? 0 : 1;
}

void KethInterface::diagnose(const std::string& text)
{
    // Outside a call admit is not reached, so nothing is counted or held back.
    if (!gated_ || repeats_.admit(text))
        debug_print(text);
}

void KethInterface::end_call_diagnostics()
{
    gated_ = false;
    // The summary goes straight to debug_print, so its lines are not counted themselves.
    for (const std::string& line : repeats_.summary())
        debug_print(line);
}
