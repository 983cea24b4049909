// state-read.h: the saved-state reader, which trusts nothing in the file it is given.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/keth-state.h"

// Reads the values KethOutputStream puts, from a body already complemented back. Every
// get fails, and leaves the stream failed, when the bytes are not what was asked for.
class KethInputStream {
public:
    explicit KethInputStream(const std::string& bytes);

    KethInputStream& get(std::string& text);  // the bytes up to a zero byte
    KethInputStream& get(char& byte);
    KethInputStream& get(int& value);
    KethInputStream& get(unsigned int& value);
    KethInputStream& get(unsigned long& value);

    bool ok() const { return ok_; }
    bool at_end() const { return pos_ == bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    // Marks the stream failed; readers call it for values out of range.
    void fail() { ok_ = false; }

private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;

    // The text up to the next zero byte, consumed with it; false when there is none.
    bool take_text(std::string& text);
    bool take_number(unsigned long long& value, unsigned long long most, bool& negative,
                     bool signed_ok);
};

bool read_record(KethInputStream& in, PropertyRecord& record);
bool read_record(KethInputStream& in, ObjectRecord& record);
bool read_record(KethInputStream& in, ExitRecord& record);
bool read_record(KethInputStream& in, TimerRecord& record);
bool read_record(KethInputStream& in, SVarRecord& record);
bool read_record(KethInputStream& in, IVarRecord& record);

// A record to read into: the two records that have no default constructor take two texts.
template <class Record>
Record blank_record()
{
    if constexpr (std::is_default_constructible_v<Record>)
        return Record{};
    else
        return Record(std::string(), std::string());
}

// Each record takes at least two bytes (a name's terminator and one more), so a count
// larger than half the bytes left cannot be honest and is refused before any allocation.
template <class Record, class List>
bool read_from(KethInputStream& in, List& list)
{
    unsigned long count = 0;
    if (!in.get(count).ok() || count > in.remaining() / 2)
        return false;
    list.clear();
    for (unsigned long i = 0; i < count; ++i) {
        Record record = blank_record<Record>();
        if (!read_record(in, record))
            return false;
        list.push_back(std::move(record));
    }
    return true;
}

void read_state(KethInputStream& in, KethState& state);

// The header text of a saved state: the game's name and its file's name, one per line.
std::string saved_header(const std::string& game_name, const std::string& file_name);

// The largest saved file read; anything larger is refused before it is read.
inline constexpr std::size_t max_saved_file = std::size_t(8) << 20;

struct SavedGame {
    std::string game_name;
    std::string file_name;
    KethState state;
};

// The bytes of a saved file as a state; on failure reason says why, in a sentence.
bool parse_saved_game(const std::string& bytes, SavedGame& saved, std::string& reason);
// Whether saved fits the game whose initial state is initial: the same objects and timers,
// each variable of the kind the game gave it, and a location that is one of its rooms.
bool fits_game(const KethState& saved, const KethState& initial, const KethFile& gf,
               std::string& reason);
// The whole file, or false with a reason: missing, not a plain file, too large, unreadable.
bool read_saved_file(const std::string& filename, std::string& bytes, std::string& reason);
