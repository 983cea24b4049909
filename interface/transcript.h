// transcript.h: the copy of the story that a player asked to keep in a text file.
#pragma once

#include <cstdio>
#include <string>

inline constexpr const char* keth_version = "0.1.0";

class Transcript {
public:
    Transcript() = default;
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;
    ~Transcript();

    // Opens filename afresh and writes the header line: the game, the date, the
    // interpreter's version. False, with nothing open, when the file cannot be written.
    bool open(const std::string& filename, const std::string& game_name);
    void close();
    bool is_open() const { return file_ != nullptr; }
    // Story text in Windows-1252, written as UTF-8.
    void copy(const std::string& text);
    // Text that is UTF-8 already, such as a front end's own prompts.
    void copy_utf8(const std::string& text);
    void flush();

private:
    std::FILE* file_ = nullptr;
};
