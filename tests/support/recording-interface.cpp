// recording-interface.cpp: the recording test interface.
#include "support/recording-interface.h"

#include <string_view>

#include "util/keth-util.h"

// Acts as the engine's user interface in tests, without a screen or a keyboard. Each request is
// appended to calls as an operation name and a text, in the order made. Answers come from queues
// the test fills beforehand, and files from an in-memory table. printed(), diagnostics() and
// texts_of() pick their results out of calls by operation name, so a name changed in one place
// must change in the other.
int RecordingInterface::print_normal(const std::string& text)
{
    calls.push_back({"print_normal", text});
    return 0;
}

int RecordingInterface::print_newline()
{
    calls.push_back({"print_newline", ""});
    return 0;
}

int RecordingInterface::set_style(const KethFontStyle& s)
{
    calls.push_back({"set_style", style_summary(s)});
    return 2;
}

std::string RecordingInterface::get_file(const std::string& filename)
{
    calls.push_back({"get_file", filename});
    auto it = files.find(filename);
    // An unknown file gives the same empty string as a file without text.
    return it == files.end() ? std::string() : it->second;
}

std::string RecordingInterface::find_file(const std::string& folder, const std::string& name)
{
    calls.push_back({"find_file", folder + " " + name});
    // The current folder becomes an empty prefix and other folders end in one slash: "lib" and
    // "lib/" both give "lib/".
    std::string dir = folder == "." || folder == "./" ? "" : folder;
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    // An exact match is tried first, so it wins over a name that differs just in case.
    if (files.count(dir + name))
        return dir + name;
    for (const auto& [path, text] : files) {
        // Accepts files directly in the folder. With "lib/", "lib/A.asl" matches the name "a.asl",
        // but "lib/sub/a.asl" does not because of its further slash. The folder part itself is
        // compared exactly.
        if (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
            path.find('/', dir.size()) == std::string::npos &&
            iequals(std::string_view(path).substr(dir.size()), name))
            return path;
    }
    return "";
}

std::string RecordingInterface::get_string()
{
    std::string answer;
    // An empty queue answers "" instead of failing. The record holds the answer given, as there is
    // no prompt to keep.
    if (!string_answers.empty()) {
        answer = string_answers.front();
        string_answers.pop_front();
    }
    calls.push_back({"get_string", answer});
    return answer;
}

void RecordingInterface::debug_print(const std::string& text)
{
    calls.push_back({"debug_print", text});
}

int RecordingInterface::wait_keypress(const std::string& prompt)
{
    calls.push_back({"wait_keypress", prompt});
    return 2;
}

int RecordingInterface::pause(int duration)
{
    calls.push_back({"pause", std::to_string(duration)});
    return 2;
}

int RecordingInterface::clear_screen()
{
    calls.push_back({"clear_screen", ""});
    return 2;
}

int RecordingInterface::set_foreground(const std::string& color)
{
    calls.push_back({"set_foreground", color});
    return color.empty() ? 0 : 1;
}

int RecordingInterface::set_background(const std::string& color)
{
    calls.push_back({"set_background", color});
    return color.empty() ? 0 : 1;
}

unsigned RecordingInterface::make_choice(const std::string& question,
                                         const std::vector<std::string>& choices)
{
    std::string summary = question;
    // The question and its options become one text, as in "Which?|red|blue".
    for (const std::string& choice : choices)
        summary += "|" + choice;
    calls.push_back({"make_choice", summary});
    unsigned answer = 0;
    if (!choice_answers.empty()) {
        answer = choice_answers.front();
        choice_answers.pop_front();
    }
    // A queued answer beyond the last option is brought back to it: 7 with three choices gives 2.
    // The check for an empty list keeps size() - 1 from wrapping around.
    if (!choices.empty() && answer >= choices.size())
        answer = static_cast<unsigned>(choices.size() - 1);
    return answer;
}

std::string RecordingInterface::ask_file_name(FileUse use, bool for_writing)
{
    calls.push_back({"ask_file_name", std::string(use == FileUse::SavedGame ? "saved game" : "transcript") +
                                          (for_writing ? " to write" : " to read")});
    // Without a queued name the answer is "", and the request is still recorded above.
    if (file_answers.empty())
        return "";
    std::string name = file_answers.front();
    file_answers.pop_front();
    return name;
}

int RecordingInterface::speak(const std::string& text)
{
    calls.push_back({"speak", text});
    return 2;
}

void RecordingInterface::update_sidebars()
{
    calls.push_back({"update_sidebars", ""});
}

std::string RecordingInterface::printed() const
{
    // Joins printed text and line breaks in call order and skips the other calls, so styles,
    // pauses and spoken text do not appear.
    std::string out;
    for (const RecordedCall& call : calls) {
        if (call.op == "print_normal")
            out += call.text;
        else if (call.op == "print_newline")
            out += "\n";
    }
    return out;
}

std::vector<std::string> RecordingInterface::diagnostics() const
{
    // The result is a copy, so clearing the recording later leaves it intact.
    return texts_of("debug_print");
}

std::vector<std::string> RecordingInterface::texts_of(const std::string& op) const
{
    std::vector<std::string> out;
    for (const RecordedCall& call : calls)
        if (call.op == op)
            out.push_back(call.text);
    return out;
}

std::string style_summary(const KethFontStyle& s)
{
    // Flags that are set come first, each with a blank after it, then the fixed fields: a bold red
    // style of size 12 gives "b color=red size=12 justify=0" when justify is 0.
    std::string out;
    if (s.bold)
        out += "b ";
    if (s.italic)
        out += "i ";
    if (s.underline)
        out += "u ";
    out += "color=" + s.color + " size=" + std::to_string(s.size) +
           " justify=" + std::to_string(s.justify);
    return out;
}
