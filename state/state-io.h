// state-io.h: the state dump and the saved-state writer.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "state/keth-state.h"

class KethOutputStream {
public:
    KethOutputStream& put(const std::string& text);  // the bytes, then a zero byte
    KethOutputStream& put(char byte);                // that byte alone
    KethOutputStream& put(int value);
    KethOutputStream& put(unsigned int value);
    KethOutputStream& put(unsigned long value);
    // Throws KethError when the file cannot be written; never leaves a partial file.
    void write_out(const std::string& header, const std::string& filename);
    std::string bytes() const;

private:
    std::ostringstream buffer_;
};

void write_record(KethOutputStream& out, const PropertyRecord& record);
void write_record(KethOutputStream& out, const ObjectRecord& record);
void write_record(KethOutputStream& out, const ExitRecord& record);
void write_record(KethOutputStream& out, const TimerRecord& record);
void write_record(KethOutputStream& out, const SVarRecord& record);
void write_record(KethOutputStream& out, const IVarRecord& record);

// A list of records: a std::vector or the state's own SharedList.
template <class List>
void write_to(KethOutputStream& out, const List& list)
{
    out.put(static_cast<unsigned long>(list.size()));
    for (const auto& record : list)
        write_record(out, record);
}

// The state dump of "dump status".
std::ostream& operator<<(std::ostream& out, const KethState& state);

void write_state(KethOutputStream& out, const KethState& state);
void save_state(const std::string& header, const std::string& filename, const KethState& state);
