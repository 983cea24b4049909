// transcript.cpp: the copy of the story that a player asked to keep in a text file.
#include "interface/transcript.h"

#include <ctime>

#include "interface/cp1252.h"

// Keeps at most one transcript file, with file_ null whenever none is open. Text passes from copy
// through the UTF-8 conversion to copy_utf8, and writing or flushing without a file does nothing.
Transcript::~Transcript()
{
    close();
}

bool Transcript::open(const std::string& filename, const std::string& game_name)
{
    // The earlier file must be closed before its handle is overwritten.
    close();
    file_ = std::fopen(filename.c_str(), "wb");
    if (file_ == nullptr)
        return false;
    // Stays empty when the local time cannot be had.
    char date[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
    if (localtime_r(&now, &parts) != nullptr)
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &parts);
    copy_utf8("Transcript of " + cp1252_to_utf8(game_name) + ", " + date + ", Keth " +
              keth_version + "\n");
    flush();
    return true;
}

void Transcript::close()
{
    if (file_ != nullptr)
        std::fclose(file_);
    // The null lets the destructor follow an explicit close without closing twice.
    file_ = nullptr;
}

void Transcript::copy(const std::string& text)
{
    if (file_ != nullptr)
        copy_utf8(cp1252_to_utf8(text));
}

void Transcript::copy_utf8(const std::string& text)
{
    if (file_ != nullptr)
        std::fwrite(text.data(), 1, text.size(), file_);
}

void Transcript::flush()
{
    if (file_ != nullptr)
        std::fflush(file_);
}
