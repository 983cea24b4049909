// keth-state.h: everything about a game that changes while it is played, as plain records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "state/shared-list.h"
#include "util/shared-text.h"

class KethFile;
class KethInterface;

struct PropertyRecord {
    std::string name;  // the object, room or "game" the change applies to
    std::string data;  // "properties ..." or "action ..."
    PropertyRecord(std::string name, std::string data);
};

struct ObjectRecord {
    std::string name;
    // A room or object name, "inventory", or "" for none; the objects of a room share it.
    SharedText parent;
    bool hidden = false;
    bool invisible = false;
};

struct ExitRecord {
    std::string src;   // the room the exit belongs to
    std::string dest;  // the whole line: "exit " + direction + " <" + source;destination + ">"
    ExitRecord(std::string src, std::string dest);
};

struct TimerRecord {
    std::string name;
    bool is_running = false;
    unsigned interval = 0;
    unsigned timeleft = 0;
};

// Element 0 is the variable's plain value; reading past the end gives "!". The elements are
// shared texts: writing one copies the record for the undo history, not its other values.
struct SVarRecord {
    std::vector<SharedText> data;
    std::string name;

    unsigned size() const;
    int max() const;
    std::string get(unsigned index) const;
    void set(unsigned index, const std::string& value);
};

// Element 0 is the variable's plain value; reading past the end gives -32767.
struct IVarRecord {
    std::vector<int> data;
    std::string name;

    unsigned size() const;
    int max() const;
    int get(unsigned index) const;
    void set(unsigned index, int value);
};

// Makes the records that name the same parent share one text.
void share_parent_texts(SharedList<ObjectRecord>& objs);

// A value: copies share their records until one changes (see SharedList), so the undo
// history holds only what changed between its states.
class KethState {
public:
    bool running = false;
    SharedText location;
    SharedList<PropertyRecord> props;
    SharedList<ObjectRecord> objs;
    SharedList<ExitRecord> exits;
    SharedList<TimerRecord> timers;
    SharedList<SVarRecord> svars;
    SharedList<IVarRecord> ivars;
    // Bytes that scripts have added since the initial state: variable elements and their
    // text, property records, created exits. Undo keeps twenty copies of the state, so game
    // text is not allowed to grow it without bound.
    std::size_t added_bytes = 0;
    static constexpr std::size_t max_added_bytes = std::size_t(16) << 20;

    KethState() = default;
    // The initial state of a loaded game; malformed lines go to gi->debug_print.
    KethState(KethInterface* gi, const KethFile& gf);

    // Counts a change that adds more bytes and frees less; false, with nothing counted, when
    // the total would pass max_added_bytes.
    bool reserve_bytes(std::size_t more, std::size_t less = 0);
};
