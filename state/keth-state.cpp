// keth-state.cpp: the state records and the initial state built from a loaded game.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "state/keth-state.h"

#include "gamefile/kethfile.h"
#include "interface/keth-interface.h"
#include "interface/report.h"
#include "util/keth-util.h"
#include "util/trace.h"

// Builds the starting state of a game from its parsed blocks, and gives variable records element
// access that tolerates any index. The constructor appends the game, room and object records to
// one list, then fills the timers and variables. Where the file uses containers, a second pass
// over the finished list replaces room parents with containing objects, and equal parent texts are
// then merged. Malformed lines are reported through the interface and loading goes on. Once play
// begins, reserve_bytes keeps the running count of growth.
PropertyRecord::PropertyRecord(std::string name, std::string data)
    : name(std::move(name)), data(std::move(data))
{
}

ExitRecord::ExitRecord(std::string src, std::string dest)
    : src(std::move(src)), dest(std::move(dest))
{
}

namespace {

// Grows list so that index is valid; computed in size_t so that the largest index cannot wrap.
template <class T>
void grow_to(std::vector<T>& list, unsigned index)
{
    std::size_t needed = static_cast<std::size_t>(index) + 1;
    // Grows only, never shrinks. Skipped elements are value-initialised, so setting index 3 of a
    // one-element number list leaves 1 and 2 reading as 0, not as the out-of-range value.
    if (list.size() < needed)
        list.resize(needed);
}

}  // namespace

unsigned SVarRecord::size() const
{
    return static_cast<unsigned>(data.size());
}

int SVarRecord::max() const
{
    // The cast comes before the subtraction, so an empty list gives -1 instead of a huge unsigned
    // number.
    return static_cast<int>(size()) - 1;
}

std::string SVarRecord::get(unsigned index) const
{
    // A stored "!" reads the same as a missing element; compare the index with size() to tell them
    // apart.
    return index < size() ? data[index].str() : std::string("!");
}

void SVarRecord::set(unsigned index, const std::string& value)
{
    grow_to(data, index);
    data[index] = value;
}

unsigned IVarRecord::size() const
{
    return static_cast<unsigned>(data.size());
}

int IVarRecord::max() const
{
    return static_cast<int>(size()) - 1;
}

int IVarRecord::get(unsigned index) const
{
    return index < size() ? data[index] : -32767;
}

void IVarRecord::set(unsigned index, int value)
{
    grow_to(data, index);
    data[index] = value;
}

namespace {

void add_game_records(const KethFile& gf, SharedList<ObjectRecord>& objs)
{
    for (unsigned i = 0; i < gf.block_count("game"); ++i)
        objs.push_back({"game", "", false, true});
}

void add_room_records(const KethFile& gf, SharedList<ObjectRecord>& objs)
{
    // Rooms have no parent and start both hidden and invisible, while the game record is only
    // invisible.
    for (unsigned i = 0; i < gf.block_count("room"); ++i)
        objs.push_back({gf.block("room", i).name, "", true, true});
}

// The block keeps its enclosing room in parameter form, brackets and all.
std::string enclosing_room(const KethBlock& block)
{
    return is_param(block.parent) ? param_contents(block.parent) : block.parent.str();
}

// The objects of a room come one after another in the file: each takes the text of the one
// before when it is in the same room.
void add_object_records(const KethFile& gf, SharedList<ObjectRecord>& objs)
{
    SharedText room;
    for (unsigned i = 0; i < gf.block_count("object"); ++i) {
        const KethBlock& block = gf.block("object", i);
        room = enclosing_room(block);
        objs.push_back({block.name, room, false, false});
    }
}

// Quest 4 objects that start inside or on another: the parent named without regard to case.
// A chain of parents that comes back to where it began would hide its objects for ever and
// make every walk up the chain endless; such an object stays in its room.
void place_contained_objects(KethInterface* gi, const KethFile& gf, SharedList<ObjectRecord>& objs)
{
    std::unordered_map<std::string, std::size_t> by_lower;
    // emplace keeps the first record of a name. Rooms precede objects in the list, so a parent
    // name that fits both resolves to the room.
    for (std::size_t i = 0; i < objs.size(); ++i)
        by_lower.emplace(lcase(objs[i].name), i);
    // Runs parallel to objs and keeps the original parents, which the second loop needs to undo a
    // circular placement.
    std::vector<SharedText> rooms(objs.size());
    for (std::size_t i = 0; i < objs.size(); ++i) {
        rooms[i] = objs[i].parent;
        std::string parent;
        // Records that are not objects in the file, and objects with a missing or blank parent
        // property, keep the parent they have.
        if (objs[i].name.empty() || !gf.find_by_name("object", objs[i].name) ||
            !gf.get_obj_property(objs[i].name, "parent", parent) || trim(parent).empty())
            continue;
        auto it = by_lower.find(lcase(trim(parent)));
        if (it == by_lower.end()) {
            report(gi, "Object ", objs[i].name, " has the parent ", parent,
                   ", which is no object");
            continue;
        }
        // Takes the spelling of the record found, so a parent written " BOX " becomes "box" if
        // that is the object's name, and later byte-wise comparisons match.
        objs[i].parent = objs[it->second].name;
    }
    // Needs every parent in place first, as a circle shows only when all its links exist. With A
    // in B and B in A, A's turn sends A back to its room; B's walk then ends at that room, so B
    // stays inside A.
    for (std::size_t i = 0; i < objs.size(); ++i) {
        std::string at = objs[i].parent;
        // The step limit ends a walk that enters a circle its starting object is not part of: such
        // a walk never meets i again.
        for (std::size_t steps = 0; steps <= objs.size(); ++steps) {
            auto it = by_lower.find(lcase(at));
            if (it == by_lower.end() || !gf.find_by_name("object", objs[it->second].name))
                break;
            if (it->second == i) {
                report(gi, "Object ", objs[i].name,
                       " is inside itself through its parents; it stays in its room");
                objs[i].parent = rooms[i];
                break;
            }
            at = objs[it->second].parent;
        }
    }
}

TimerRecord read_timer(KethInterface* gi, const KethBlock& block)
{
    std::string interval;
    std::string status;
    for (const std::string& line : block.lines) {
        unsigned t1 = 0;
        unsigned t2 = 0;
        // t1 and t2 carry the scan position on to next_token, so they start afresh for each line.
        std::string tok = first_token(line, t1, t2);
        if (tok == "interval") {
            tok = next_token(line, t1, t2);
            if (is_param(tok))
                interval = param_contents(tok);
            else
                report(gi, nonparam("interval", line));
        } else if (tok == "enabled" || tok == "disabled") {
            // The first status wins and a later one is only reported, whereas a repeated interval
            // replaces the earlier one.
            if (!status.empty())
                report(gi, "Repeated status for timer");
            else
                status = tok;
        } else if (tok != "action") {
            report(gi, "Bad timer line ", line);
        }
    }
    // The tick counters are unsigned: a negative interval wraps to a huge one.
    unsigned ticks = static_cast<unsigned>(parse_int(interval));
    // The countdown starts full: interval <5> with enabled gives a running timer with 5 in both
    // counters. Without a status line the timer is stopped.
    return {block.name, status == "enabled", ticks, ticks};
}

void add_timer_records(KethInterface* gi, const KethFile& gf, SharedList<TimerRecord>& timers)
{
    for (unsigned i = 0; i < gf.block_count("timer"); ++i)
        timers.push_back(read_timer(gi, gf.block("timer", i)));
}

void read_variable_type(KethInterface* gi, const KethBlock& block, const std::string& line,
                        const std::string& word, std::string& type)
{
    // type carries over between the lines of a block: the first valid word settles it, while a bad
    // word leaves it empty for a later line to fill.
    if (word.empty())
        report(gi, "Missing variable type in ", block_text(block));
    else if (!type.empty())
        report(gi, "Redefining var. type in ", block_text(block));
    else if (word == "numeric" || word == "string")
        type = word;
    else
        report(gi, "Bad var. type ", line);
}

void add_variable_record(KethInterface* gi, const KethBlock& block, KethState& state)
{
    std::string type;
    std::string value;
    // The value stays text until all lines are read, because the type line may come after it.
    for (unsigned n = 0; n < block.lines.size(); ++n) {
        const std::string& line = block.lines[n];
        trace("    line ", n, ": ", line, "\n");
        unsigned t1 = 0;
        unsigned t2 = 0;
        std::string tok = first_token(line, t1, t2);
        if (tok == "type") {
            read_variable_type(gi, block, line, next_token(line, t1, t2), type);
        } else if (tok == "value") {
            tok = next_token(line, t1, t2);
            if (is_param(tok))
                value = param_contents(tok);
            else
                report(gi, "Expected parameter in ", line);
        } else if (tok != "display" && tok != "onchange") {
            report(gi, "Bad var. line: ", line);
        }
    }
    // An untyped variable counts as numeric, so a lone value <7> makes a number record holding 7.
    // Either way the record starts with exactly one element, even without a value line.
    if (type.empty() || type == "numeric")
        state.ivars.push_back({{parse_int(value)}, block.name});
    else
        state.svars.push_back({{value}, block.name});
}

void add_variable_records(KethInterface* gi, const KethFile& gf, KethState& state)
{
    for (unsigned i = 0; i < gf.block_count("variable"); ++i) {
        const KethBlock& block = gf.block("variable", i);
        trace("  variable ", i, ": ", block);
        add_variable_record(gi, block, state);
    }
}

}  // namespace

KethState::KethState(KethInterface* gi, const KethFile& gf)
{
    trace("KethState::KethState()\n");
    add_game_records(gf, objs);
    trace("KethState::KethState() done setting game\n");
    add_room_records(gf, objs);
    trace("KethState::KethState() done setting rooms\n");
    add_object_records(gf, objs);
    if (gf.containers()) {
        // Must follow the rooms and objects, since a parent may be any record in the list.
        place_contained_objects(gi, gf, objs);
        share_parent_texts(objs);
    }
    trace("KethState::KethState() done setting objects\n");
    add_timer_records(gi, gf, timers);
    trace("KethState::KethState() done with timers\n");
    add_variable_records(gi, gf, *this);
    trace("KethState::KethState() done with variables\n");
}

void share_parent_texts(SharedList<ObjectRecord>& objs)
{
    // Keyed by views of the texts the map itself holds.
    std::unordered_map<std::string_view, SharedText> texts;
    for (std::size_t i = 0; i < objs.size(); ++i) {
        // Read through const, because plain indexing would make each record this list's own copy.
        const SharedText& parent = std::as_const(objs)[i].parent;
        const auto [it, added] = texts.try_emplace(parent.str(), parent);
        // Storage is compared, not text, so records that already share are not written.
        if (!added && it->second.storage() != parent.storage())
            objs[i].parent = it->second;
    }
}

bool KethState::reserve_bytes(std::size_t more, std::size_t less)
{
    // What an addition frees may predate the count (the initial state): never below zero.
    const std::size_t base = added_bytes > less ? added_bytes - less : 0;
    // Subtracting from the limit avoids a sum that could wrap, and the first test keeps that
    // subtraction from going below zero. With a limit of 16777216 and 16777000 counted, adding 300
    // is refused, but adding 300 while freeing 100 passes and leaves 16777200.
    if (more > max_added_bytes || base > max_added_bytes - more)
        return false;
    added_bytes = base + more;
    return true;
}
