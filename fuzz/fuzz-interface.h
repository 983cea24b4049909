// fuzz-interface.h: a quiet in-memory interface for the fuzz targets.
#pragma once

#include <string>
#include <vector>

#include "interface/keth-interface.h"

// Serves one file and answers every question from a list, then with defaults; prints
// nowhere, so that only crashes, hangs and sanitizer reports stand out.
class FuzzInterface : public KethInterface {
public:
    static constexpr const char* game_name = "fuzz.asl";
    std::string file_text;
    // Served for every other file the game asks for: the libraries it includes.
    std::string library_text;
    std::vector<std::string> answers;
    std::size_t next_answer = 0;
    std::size_t printed_bytes = 0;

    int print_normal(const std::string& text) override
    {
        printed_bytes += text.size();
        return 0;
    }
    int print_newline() override { return 0; }
    std::string get_file(const std::string& name) override
    {
        return library_text.empty() || name == game_name ? file_text : library_text;
    }
    std::string find_file(const std::string&, const std::string& name) override
    {
        return library_text.empty() ? std::string() : name;
    }
    void debug_print(const std::string&) override {}
    int set_foreground(const std::string&) override { return 0; }
    int set_background(const std::string&) override { return 0; }

    std::string get_string() override
    {
        return next_answer < answers.size() ? answers[next_answer++] : std::string();
    }

    unsigned make_choice(const std::string&, const std::vector<std::string>& choices) override
    {
        std::string answer = get_string();
        unsigned pick = answer.empty() ? 0 : static_cast<unsigned char>(answer[0]);
        return choices.empty() ? 0 : pick % static_cast<unsigned>(choices.size());
    }
};

// Splits text at line ends (LF, CR LF or CR), keeping empty lines.
inline std::vector<std::string> fuzz_split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
