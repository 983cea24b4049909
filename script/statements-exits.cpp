// statements-exits.cpp: Quest 4's statements that lock, unlock and destroy a room's exits.
#include <string>
#include <vector>

#include "runner/keth-impl.h"

#include "commands/directions.h"
#include "commands/places.h"
#include "interface/report.h"
#include "script/line-pieces.h"
#include "util/keth-util.h"

namespace {

// A place exit to destination: its lock is a pair of the room's run-time properties.
bool change_place_lock(keth_implementation& engine, const std::string& room,
                       const std::string& destination, bool lock)
{
    // Names match without regard to case, and the first match ends the search. False leaves it to
    // the caller to report that no exit was found.
    for (const PlaceExit& place : engine.place_exits(room)) {
        if (!iequals(place.room, destination))
            continue;
        // Both keys are written on each change, one set and the other negated, so a lock leaves no
        // earlier unlock standing beside it. The keys take the room's spelling from the exit, not
        // from the statement.
        engine.set_obj_property(room, (lock ? "" : "not ") + place_lock_key(place.room, true));
        engine.set_obj_property(room, (lock ? "not " : "") + place_lock_key(place.room, false));
        return true;
    }
    return false;
}

// "lock <room; direction>" and "unlock <room; direction | destination>". The lock state is
// an exit record, so undo and saved games keep it with the rest of the state.
void change_exit_lock(keth_implementation& engine, const std::string& line, unsigned pos,
                      bool lock)
{
    KethInterface* gi = engine.gi;
    const std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after ", lock ? "lock" : "unlock", " in ", line);
    const std::vector<std::string> pieces = split_param(engine.eval_param(tok));
    if (pieces.size() != 2)
        return report(gi, "Expected 2 elements in param in ", line);
    const std::string& room = pieces[0];
    std::string direction;
    if (is_direction(pieces[1])) {
        direction = pieces[1];
    } else {
        // A second piece that is no direction is a destination: the first direction in table order
        // whose exit leads there, spelled exactly so, is used. Exits that run a script are passed
        // over.
        for (std::string_view name : direction_names) {
            const ExitFound exit = engine.find_exit(room, std::string(name));
            if (!exit.is_script && exit.destination == pieces[1]) {
                direction = name;
                break;
            }
        }
    }
    const ExitFound exit = direction.empty() ? ExitFound() : engine.find_exit(room, direction);
    // Place exits are tried only when the direction gave no destination or a script, so an
    // ordinary exit by direction wins.
    if ((exit.destination.empty() || exit.is_script) &&
        change_place_lock(engine, room, pieces[1], lock))
        return;
    if (exit.destination.empty() || exit.is_script)
        return report(gi, "No exit to ", lock ? "lock" : "unlock", " in ", line);
    // An exit already in the wanted state gets no new record.
    if (exit.locked == lock)
        return;
    // Locking north from hall to yard gives "exit north locked <hall;yard>". A message follows as
    // a third piece, so it is carried through both locking and unlocking.
    std::string record = "exit " + direction + (lock ? " locked <" : " <") + room + ";" +
                         exit.destination;
    if (!exit.message.empty())
        record += ";" + exit.message;
    engine.set_exit_record(room, direction, record + ">");
}

}  // namespace

void keth_implementation::statement_lock(const std::string& line, unsigned pos,
                                         std::string& return_value)
{
    if (!gf.quest4())
        return statement_unrecognized(line, pos, return_value);
    change_exit_lock(*this, line, pos, true);
}

void keth_implementation::statement_unlock(const std::string& line, unsigned pos,
                                           std::string& return_value)
{
    if (!gf.quest4())
        return statement_unrecognized(line, pos, return_value);
    change_exit_lock(*this, line, pos, false);
}

// "destroy exit <room; direction>": the direction leads nowhere from then on.
void keth_implementation::statement_destroy(const std::string& line, unsigned pos,
                                            std::string& return_value)
{
    // Reading the next word moves pos even when it is not "exit", so the old position is kept for
    // statement_unrecognized.
    const unsigned keyword_end = pos;
    if (!gf.quest4() || next_after(line, pos) != "exit")
        return statement_unrecognized(line, keyword_end, return_value);
    const std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after destroy exit in ", line);
    const std::vector<std::string> pieces = split_param(eval_param(tok));
    if (pieces.size() != 2 || !is_direction(pieces[1]))
        return report(gi, "Expected a room and a direction in ", line);
    // Nothing follows the semicolon, which leaves the destination empty: "exit north <hall;>".
    set_exit_record(pieces[0], pieces[1], "exit " + pieces[1] + " <" + pieces[0] + ";>");
}
