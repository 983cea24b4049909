// state-read.cpp: reading a saved-state file back, and checking it against the running game.
#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/state-read.h"

#include "gamefile/kethfile.h"
#include "util/keth-util.h"

// Takes a saved file from disk to a state that fits the running game: read_saved_file fetches the
// bytes, parse_saved_game splits off the header, undoes the complement and has read_state fill the
// state, and fits_game compares it with the game's initial state. The record readers share one
// stream, whose position and failure flag carry from get to get. Once it has failed, every get
// does nothing, so callers may chain gets and test ok() once. The stream refers to the caller's
// string, which must outlive it. A failed parse can leave the state half filled.
KethInputStream::KethInputStream(const std::string& bytes) : bytes_(bytes)
{
}

bool KethInputStream::take_text(std::string& text)
{
    if (!ok_)
        return false;
    // At the very end of the bytes the search finds nothing, so reading past the last value fails.
    // Since pos_ moves only to just after a zero byte that was found, it never passes the size and
    // remaining() cannot wrap.
    std::size_t end = bytes_.find('\0', pos_);
    if (end == std::string::npos) {
        ok_ = false;
        return false;
    }
    text.assign(bytes_, pos_, end - pos_);
    pos_ = end + 1;
    return true;
}

// Plain decimal digits as the writer makes them: no blanks, no plus, "-" only where a
// signed value is read, and nothing past most.
bool KethInputStream::take_number(unsigned long long& value, unsigned long long most,
                                  bool& negative, bool signed_ok)
{
    std::string text;
    if (!take_text(text))
        return false;
    // For an unsigned value the minus is left in place and fails the digit check below.
    negative = signed_ok && !text.empty() && text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    // Refuses an empty text and a lone "-". Twenty digits are enough for the largest 64-bit value.
    if (text.size() == first || text.size() - first > 20) {
        ok_ = false;
        return false;
    }
    value = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (!is_digit(text[i])) {
            ok_ = false;
            return false;
        }
        const unsigned long long digit = static_cast<unsigned long long>(text[i] - '0');
        // Tested before multiplying, so value never wraps. With most 4294967295 and value
        // 429496729, a next digit 5 gives (most - 5) / 10 = 429496729 and passes, while 6 gives
        // 429496728 and is refused.
        if (value > (most - digit) / 10) {
            ok_ = false;
            return false;
        }
        value = value * 10 + digit;
    }
    return true;
}

KethInputStream& KethInputStream::get(std::string& text)
{
    // The result can be dropped because a failure stays in ok_; text then keeps its old value.
    take_text(text);
    return *this;
}

KethInputStream& KethInputStream::get(char& byte)
{
    if (ok_ && pos_ < bytes_.size())
        byte = bytes_[pos_++];
    else
        ok_ = false;
    return *this;
}

KethInputStream& KethInputStream::get(int& value)
{
    unsigned long long magnitude = 0;
    bool negative = false;
    // One past INT_MAX so that INT_MIN itself can be read.
    constexpr unsigned long long most = 2147483648ULL;
    if (!take_number(magnitude, most, negative, true))
        return *this;
    // The magnitude 2147483648 is an int only with a minus before it.
    if (!negative && magnitude == most) {
        ok_ = false;
        return *this;
    }
    // Negated as a long long, because 2147483648 does not fit an int until it is negative.
    value = negative ? static_cast<int>(-static_cast<long long>(magnitude))
                     : static_cast<int>(magnitude);
    return *this;
}

KethInputStream& KethInputStream::get(unsigned int& value)
{
    unsigned long long number = 0;
    bool negative = false;
    if (take_number(number, 4294967295ULL, negative, false))
        value = static_cast<unsigned int>(number);
    return *this;
}

KethInputStream& KethInputStream::get(unsigned long& value)
{
    unsigned long long number = 0;
    bool negative = false;
    // The limit is the largest unsigned long of the platform, so the narrowing cast below loses
    // nothing.
    if (take_number(number, static_cast<unsigned long>(-1), negative, false))
        value = static_cast<unsigned long>(number);
    return *this;
}

bool read_record(KethInputStream& in, PropertyRecord& record)
{
    return in.get(record.name).get(record.data).ok();
}

namespace {

// The writer's inverted flags: 0 means set, 1 means clear, nothing else is written.
bool read_flag_byte(KethInputStream& in, bool& flag)
{
    char byte = 1;
    if (!in.get(byte).ok() || (byte != 0 && byte != 1)) {
        in.fail();
        return false;
    }
    flag = byte == 0;
    return true;
}

// The element count is max() + 1, with an empty variable's -1 written as 4294967295; each
// element takes at least its terminator, so a count beyond the bytes left is refused.
bool read_element_count(KethInputStream& in, std::size_t& count)
{
    unsigned int max = 0;
    if (!in.get(max).ok())
        return false;
    // Three elements are stored as 2 and give 3. Without the special case an empty variable would,
    // with a 64-bit size_t, ask for 4294967296 elements and be refused.
    count = max == 4294967295U ? 0 : static_cast<std::size_t>(max) + 1;
    if (count > in.remaining()) {
        in.fail();
        return false;
    }
    return true;
}

}  // namespace

bool read_record(KethInputStream& in, ObjectRecord& record)
{
    std::string parent;
    if (!in.get(record.name).ok() || !read_flag_byte(in, record.hidden) ||
        !read_flag_byte(in, record.invisible) || !in.get(parent).ok())
        return false;
    // Set only after the whole record has been read, so a failed read leaves the parent as it was.
    record.parent = std::move(parent);
    return true;
}

bool read_record(KethInputStream& in, ExitRecord& record)
{
    return in.get(record.src).get(record.dest).ok();
}

bool read_record(KethInputStream& in, TimerRecord& record)
{
    // Unlike an object's flags, this one is stored as a number with its terminator, so it is read
    // as an int and its range is checked here.
    int stopped = 0;
    if (!in.get(record.name).get(stopped).get(record.interval).get(record.timeleft).ok())
        return false;
    if (stopped != 0 && stopped != 1) {
        in.fail();
        return false;
    }
    record.is_running = stopped == 0;
    return true;
}

bool read_record(KethInputStream& in, SVarRecord& record)
{
    std::size_t count = 0;
    if (!in.get(record.name).ok() || !read_element_count(in, count))
        return false;
    // The count has already been held to the bytes left, so a forged one cannot ask for a huge
    // allocation here.
    record.data.assign(count, SharedText());
    std::string element;
    for (SharedText& text : record.data) {
        // The loop does not stop at a failure: later gets do nothing, the old element is copied
        // again, and the final ok() rejects the record.
        in.get(element);
        text = element;
    }
    return in.ok();
}

bool read_record(KethInputStream& in, IVarRecord& record)
{
    std::size_t count = 0;
    if (!in.get(record.name).ok() || !read_element_count(in, count))
        return false;
    record.data.assign(count, 0);
    for (int& element : record.data)
        in.get(element);
    return in.ok();
}

void read_state(KethInputStream& in, KethState& state)
{
    std::string location;
    if (in.get(location).ok())
        state.location = std::move(location);
    // The lists must be read in the order write_state puts them, and the chain stops at the first
    // that fails. read_from can return false for an excessive count without marking the stream, so
    // fail() is called here to let parse_saved_game see it.
    if (!in.ok() || !read_from<PropertyRecord>(in, state.props) ||
        !read_from<ObjectRecord>(in, state.objs) || !read_from<ExitRecord>(in, state.exits) ||
        !read_from<TimerRecord>(in, state.timers) || !read_from<SVarRecord>(in, state.svars) ||
        !read_from<IVarRecord>(in, state.ivars))
        in.fail();
    share_parent_texts(state.objs);
}

std::string saved_header(const std::string& game_name, const std::string& file_name)
{
    // parse_saved_game splits at the first line break, so the game's name must not contain one.
    return game_name + "\n" + file_name;
}

namespace {

constexpr const char magic[] = "QUEST300";
constexpr std::size_t magic_size = sizeof(magic);  // with its zero byte

const char* const damaged = "The saved game is damaged.";

}  // namespace

bool parse_saved_game(const std::string& bytes, SavedGame& saved, std::string& reason)
{
    // The zero byte is compared too, so a longer word that merely starts with the magic is
    // refused. A file shorter than the magic compares unequal.
    if (bytes.compare(0, magic_size, magic, magic_size) != 0) {
        reason = "That file is not a saved game.";
        return false;
    }
    const std::size_t header_end = bytes.find('\0', magic_size);
    if (header_end == std::string::npos) {
        reason = damaged;
        return false;
    }
    const std::string header = bytes.substr(magic_size, header_end - magic_size);
    const std::size_t line_break = header.find('\n');
    if (line_break == std::string::npos) {
        reason = "That file is not a saved game of this interpreter.";
        return false;
    }
    saved.game_name = header.substr(0, line_break);
    saved.file_name = header.substr(line_break + 1);

    // Complementing twice restores a byte: 'A' is 65, is stored as 190, and 255 - 190 is 65 again.
    // The terminators are 255 in the file and become zero only here, so the body must be restored
    // before it is split into values.
    std::string body = bytes.substr(header_end + 1);
    for (char& c : body)
        c = static_cast<char>(255 - static_cast<unsigned char>(c));
    KethInputStream in(body);
    read_state(in, saved.state);
    // Bytes left over after the last list count as damage, even when every value was read well.
    if (!in.ok() || !in.at_end()) {
        reason = damaged;
        return false;
    }
    return true;
}

namespace {

template <class Records>
bool same_names(const Records& saved, const Records& initial)
{
    // Compared first, so that the loop can index both lists; the names must then agree in order
    // and in case.
    if (saved.size() != initial.size())
        return false;
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i].name != initial[i].name)
            return false;
    return true;
}

std::set<std::string> lower_names(const SharedList<ObjectRecord>& objs)
{
    std::set<std::string> names;
    // Lower case because fits_game looks parents up without regard to case.
    for (const ObjectRecord& record : objs)
        names.insert(lcase(record.name));
    return names;
}

// A name saved in one variable list must not be the game's, or another saved, variable of
// the other kind: the engine never lets one name be both.
template <class Saved, class Others>
bool kinds_fit(const Saved& saved, const Others& game_other, const Others& saved_other,
               std::string& clash)
{
    std::set<std::string> other;
    for (const auto& record : game_other)
        other.insert(record.name);
    for (const auto& record : saved_other)
        other.insert(record.name);
    std::set<std::string> seen;
    for (const auto& record : saved) {
        // insert reports false for a name already seen, so a duplicate within the one list is
        // refused along with an empty name and one of the other kind.
        if (record.name.empty() || other.count(record.name) || !seen.insert(record.name).second) {
            clash = record.name;
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// Records past the game's own are clones: each has the property record that names the object
// of the game it was made from.
template <class Objects, class Properties>
bool clones_fit(const Objects& objs, std::size_t first, const Properties& props,
                const std::set<std::string>& game_objects, std::string& stray)
{
    const std::string lead = "clone ";
    for (std::size_t i = first; i < objs.size(); ++i) {
        const std::string& name = objs[i].name;
        bool known = false;
        for (const PropertyRecord& record : props) {
            // For a record holding "clone lamp", the six characters of the lead match and "lamp"
            // must be an object of the game. Data shorter than the lead fails the comparison, so
            // substr is not reached with a position past its end.
            if (record.name == name && record.data.compare(0, lead.size(), lead) == 0 &&
                game_objects.count(record.data.substr(lead.size()))) {
                known = true;
                break;
            }
        }
        if (!known) {
            stray = name;
            return false;
        }
    }
    return true;
}

}  // namespace

bool fits_game(const KethState& saved, const KethState& initial, const KethFile& gf,
               std::string& reason)
{
    const std::size_t own = initial.objs.size();
    // The size is tested first because the loop indexes saved.objs up to the game's own count.
    // Those records must come first and in the game's order; whatever follows is checked as a
    // clone.
    bool same = saved.objs.size() >= own;
    for (std::size_t i = 0; same && i < own; ++i)
        same = saved.objs[i].name == initial.objs[i].name;
    if (!same) {
        reason = "The saved game's rooms and objects are not this game's.";
        return false;
    }
    std::set<std::string> game_objects;
    // Taken from the object blocks of the game file, so a clone of a clone, or of anything not
    // defined as an object, is refused.
    for (unsigned i = 0; i < gf.block_count("object"); ++i)
        game_objects.insert(gf.block("object", i).name);
    std::string stray;
    if (!clones_fit(saved.objs, own, saved.props, game_objects, stray)) {
        reason = "The saved game has an object this game does not have: " + stray + ".";
        return false;
    }
    // Built from the saved objects, clones included, so an object may lie inside a clone. An empty
    // parent and "inventory" in any case need no such record.
    const std::set<std::string> names = lower_names(saved.objs);
    for (const ObjectRecord& record : saved.objs) {
        if (!record.parent.empty() && !iequals(record.parent.str(), "inventory") &&
            !names.count(lcase(record.parent))) {
            reason = "The saved game puts " + record.name + " in " + record.parent +
                     ", which this game does not have.";
            return false;
        }
    }
    // The initial location is accepted without a lookup; any other must name a room block.
    if (saved.location != initial.location && !gf.find_by_name("room", saved.location)) {
        reason = "The saved game is in a room this game does not have: " + saved.location +
                 ".";
        return false;
    }
    if (!same_names(saved.timers, initial.timers)) {
        reason = "The saved game's timers are not this game's.";
        return false;
    }
    std::string clash;
    // Both directions are needed: the first call cannot see a saved integer variable that is a
    // string variable in the game, nor a duplicate among the saved integer variables. Variables
    // the game does not start with are accepted.
    if (!kinds_fit(saved.svars, initial.ivars, saved.ivars, clash) ||
        !kinds_fit(saved.ivars, initial.svars, saved.svars, clash)) {
        reason = "The saved game's variable " + clash + " does not fit this game.";
        return false;
    }
    return true;
}

// Opened without blocking and looked at through the open file, so that a pipe or a folder
// put in its place cannot hang or fool the read.
bool read_saved_file(const std::string& filename, std::string& bytes, std::string& reason)
{
    const int fd = ::open(filename.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ENOENT ? "There is no file \"" + filename + "\"."
                                 : "Unable to open \"" + filename + "\".";
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        reason = "\"" + filename + "\" is not a saved game.";
        return false;
    }
    bytes.clear();
    // A file of exactly max_saved_file bytes is still read.
    bool too_large = static_cast<unsigned long long>(info.st_size) > max_saved_file;
    bool failed = false;
    char buffer[65536];
    while (!too_large) {
        // A read may return less than the buffer holds, so the loop goes on until zero marks the
        // end of the file. A call interrupted by a signal is simply repeated.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failed = true;
        if (got <= 0)
            break;
        // The file may have grown since it was looked at.
        too_large = bytes.size() + static_cast<std::size_t>(got) > max_saved_file;
        // The chunk that would cross the limit is not appended, so bytes never grows past
        // max_saved_file. After a failure it may hold the part already read.
        if (!too_large)
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (too_large)
        reason = "\"" + filename + "\" is too large to be a saved game.";
    else if (failed)
        reason = "Unable to read \"" + filename + "\".";
    return !too_large && !failed;
}
