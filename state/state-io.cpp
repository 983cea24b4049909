// state-io.cpp: the state dump of "dump status" and the saved-state file writer.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "state/state-io.h"

#include "util/keth-error.h"
#include "util/trace.h"

KethOutputStream& KethOutputStream::put(const std::string& text)
{
    buffer_ << text << '\0';
    return *this;
}

KethOutputStream& KethOutputStream::put(char byte)
{
    buffer_ << byte;
    return *this;
}

KethOutputStream& KethOutputStream::put(int value)
{
    buffer_ << value << '\0';
    return *this;
}

KethOutputStream& KethOutputStream::put(unsigned int value)
{
    buffer_ << value << '\0';
    return *this;
}

KethOutputStream& KethOutputStream::put(unsigned long value)
{
    buffer_ << value << '\0';
    return *this;
}

std::string KethOutputStream::bytes() const
{
    return buffer_.str();
}

namespace {

// The header stays readable; the body is complemented byte by byte.
std::string saved_file_bytes(const std::string& header, const std::string& body)
{
    std::string out = "QUEST300";
    out += '\0';
    out += header;
    out += '\0';
    for (char c : body)
        out += static_cast<char>(255 - static_cast<unsigned char>(c));
    return out;
}

// "wx" refuses to reuse an existing file, so a stray file of that name is never clobbered.
std::FILE* open_fresh(const std::string& filename, std::string& tmp_name)
{
    for (int n = 0; n < 100; ++n) {
        tmp_name = filename + ".tmp" + std::to_string(n);
        if (std::FILE* f = std::fopen(tmp_name.c_str(), "wbx"))
            return f;
    }
    return nullptr;
}

// The rename would replace even a file that may not be written; such a file (or a folder
// of that name) is refused, as opening it for writing would be.
bool may_replace(const std::string& filename)
{
    if (std::FILE* f = std::fopen(filename.c_str(), "rb+")) {
        std::fclose(f);
        return true;
    }
    return errno == ENOENT;
}

}  // namespace

// The file is written under a temporary name beside it and renamed into place, so a save
// that fails half-way leaves any earlier file as it was. Every failure reports that the
// file could not be opened, the one error callers know.
void KethOutputStream::write_out(const std::string& header, const std::string& filename)
{
    const std::string failure = "Unable to open \"" + filename + "\"";
    if (!may_replace(filename))
        throw KethError(failure);
    std::string tmp_name;
    std::FILE* f = open_fresh(filename, tmp_name);
    if (f == nullptr)
        throw KethError(failure);
    std::string data = saved_file_bytes(header, bytes());
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp_name.c_str(), filename.c_str()) != 0) {
        std::remove(tmp_name.c_str());
        throw KethError(failure);
    }
    trace("Done writing save game\n");
}

void write_record(KethOutputStream& out, const PropertyRecord& record)
{
    out.put(record.name).put(record.data);
}

// Flags are stored inverted: 0 means set.
void write_record(KethOutputStream& out, const ObjectRecord& record)
{
    out.put(record.name)
        .put(static_cast<char>(record.hidden ? 0 : 1))
        .put(static_cast<char>(record.invisible ? 0 : 1))
        .put(record.parent);
}

void write_record(KethOutputStream& out, const ExitRecord& record)
{
    out.put(record.src).put(record.dest);
}

void write_record(KethOutputStream& out, const TimerRecord& record)
{
    out.put(record.name).put(record.is_running ? 0 : 1).put(record.interval).put(
        record.timeleft);
}

// An empty variable's max() of -1 goes out as 4294967295.
void write_record(KethOutputStream& out, const SVarRecord& record)
{
    out.put(record.name).put(static_cast<unsigned int>(record.max()));
    for (const std::string& element : record.data)
        out.put(element);
}

void write_record(KethOutputStream& out, const IVarRecord& record)
{
    out.put(record.name).put(static_cast<unsigned int>(record.max()));
    for (int element : record.data)
        out.put(element);
}

void write_state(KethOutputStream& out, const KethState& state)
{
    out.put(state.location);
    write_to(out, state.props);
    write_to(out, state.objs);
    write_to(out, state.exits);
    write_to(out, state.timers);
    write_to(out, state.svars);
    write_to(out, state.ivars);
}

void save_state(const std::string& header, const std::string& filename, const KethState& state)
{
    KethOutputStream out;
    write_state(out, state);
    out.write_out(header, filename);
}

namespace {

void dump_svar(std::ostream& out, const SVarRecord& var)
{
    if (var.data.empty()) {
        out << "(empty)";
    } else if (var.data.size() == 1) {
        out << "<" << var.data[0] << ">";
    } else {
        for (std::size_t i = 0; i < var.data.size(); ++i)
            out << (i > 0 ? ", " : "") << i << ": <" << var.data[i] << ">";
    }
}

void dump_ivar(std::ostream& out, const IVarRecord& var)
{
    if (var.data.empty()) {
        out << "(empty)";
    } else if (var.data.size() == 1) {
        out << var.data[0];
    } else {
        for (std::size_t i = 0; i < var.data.size(); ++i)
            out << (i > 0 ? ", " : "") << i << ": " << var.data[i];
    }
}

void dump_record(std::ostream& out, const PropertyRecord& prop)
{
    out << prop.name << ", data == " << prop.data;
}

void dump_record(std::ostream& out, const ObjectRecord& obj)
{
    out << obj.name << ", parent == " << obj.parent << (obj.hidden ? ", hidden" : "")
        << (obj.invisible ? ", invisible" : "");
}

void dump_record(std::ostream& out, const ExitRecord& exit)
{
    out << exit.src << ": " << exit.dest;
}

void dump_record(std::ostream& out, const TimerRecord& timer)
{
    out << timer.name << ": " << (timer.is_running ? "" : "not ") << "running ("
        << timer.timeleft << " // " << timer.interval << ")";
}

void dump_record(std::ostream& out, const SVarRecord& var)
{
    out << var.name << ": ";
    dump_svar(out, var);
}

void dump_record(std::ostream& out, const IVarRecord& var)
{
    out << var.name << ": ";
    dump_ivar(out, var);
}

// A heading line, then each record on its own line with its position in the list.
template <class List>
void dump_list(std::ostream& out, const char* heading, const List& list)
{
    out << heading;
    for (std::size_t i = 0; i < list.size(); ++i) {
        out << "    " << i << ": ";
        dump_record(out, list[i]);
        out << "\n";
    }
}

}  // namespace

// The blank before the first line break is part of the text readers know.
std::ostream& operator<<(std::ostream& out, const KethState& state)
{
    out << "location == " << state.location << "\n";
    dump_list(out, "props: \n", state.props);
    dump_list(out, "objs:\n", state.objs);
    dump_list(out, "exits:\n", state.exits);
    dump_list(out, "timers:\n", state.timers);
    dump_list(out, "string variables:\n", state.svars);
    dump_list(out, "integer variables:\n", state.ivars);
    return out;
}
