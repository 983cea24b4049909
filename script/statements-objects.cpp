// statements-objects.cpp: statements that change objects, exits and timers.
#include <string>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "script/line-pieces.h"
#include "state/record-lookup.h"
#include "util/keth-util.h"
#include "util/trace.h"

// The script is the rest of the line with one separator skipped; it may be empty.
void keth_implementation::statement_action(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after action in ", line);
    semicolon_split split = split_semicolon(eval_param(tok));
    if (!split.found)
        return report(gi, "Error: no semicolon in ", line);
    // The action's name goes back into angle brackets ahead of its script: "action <lamp; rub> msg
    // <Hi>" gives lamp the action "<rub> msg <Hi>".
    set_obj_action(split.left, "<" + split.right + "> " + line_from(line, pos + 1));
}

// clone <object; new name[; room]>. A clone named like its original is a second record of
// the same object, which some games use to show one thing in two rooms.
void keth_implementation::statement_clone(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after clone in ", line);
    std::vector<std::string> pieces = split_param(eval_param(tok));
    if (pieces.size() != 2 && pieces.size() != 3)
        return report(gi, "Expected 2 or 3 elements in param in ", line);
    const std::string& name = pieces[1];
    // The search goes by the run-time records, so an object that is itself a clone can be cloned
    // too.
    const ObjectRecord* original =
        find_record(std::as_const(state.objs), pieces[0], settings.quest_rules);
    // The type is looked up under clone_origin of the name, not the name as given. Anything whose
    // type is not "object" is refused, even when it has a record.
    auto kind = gf.obj_types.find(clone_origin(pieces[0]));
    if (!original || kind == gf.obj_types.end() || kind->second != "object")
        return report(gi, "No object ", pieces[0], " to clone in ", line);
    if (name.empty())
        return report(gi, "No name for the clone in ", line);
    // A new name must be free both among the run-time records and among the names in obj_types.
    // The original's own name, spelled exactly as in its record, skips this test, which is what
    // permits a second record of one object.
    if (name != original->name &&
        (find_record(std::as_const(state.objs), name, settings.quest_rules) ||
         has(gf.obj_types, name)))
        return report(gi, "Cannot clone ", pieces[0], " as ", name, ", which exists, in ", line);
    // Without a third piece the clone goes where the original is now. This is a copy of the name,
    // so the test after cloning does not need the original's record again.
    const std::string room = pieces.size() == 3 ? pieces[2] : original->parent.str();
    if (!clone_object(*original, name, room))
        return report(gi, "No room left for game data, not cloning in ", line);
    // A clone placed in another room changes nothing the player sees here, so the object variables
    // and sidebars are refreshed only for the current room. The variables are set before the
    // sidebars are updated.
    if (room == state.location) {
        set_object_vars();
        gi->update_sidebars();
    }
}

void keth_implementation::statement_create(const std::string& line, unsigned pos, std::string&)
{
    std::string what = next_after(line, pos);
    // Objects and rooms cannot be made at run time; games that try are left alone.
    if (what == "object" || what == "room")
        return;
    if (what != "exit")
        return report(gi, "Bad create line ", line);

    std::string direction;
    std::string tok = next_after(line, pos);
    // A token before the parameter is the direction. In "create exit north <hall; yard>" the first
    // token is "north" and the next one the parameter; in "create exit <hall; yard>" the direction
    // stays empty and the statement ends in a report further down.
    if (!is_param(tok)) {
        direction = tok;
        tok = next_after(line, pos);
    }
    // Quest 4: "create exit north locked <from; to>".
    const bool locked = gf.quest4() && !direction.empty() && tok == "locked";
    if (locked)
        tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after create exit in ", line);
    std::string value = eval_param(tok);
    std::vector<std::string> pieces = split_param(value);
    if (pieces.size() != 2)
        return report(gi, "Expected 2 elements in param in ", line);
    if (direction.empty())
        return report(gi, "Not yet able to create place type exits");
    // An unknown room is reported for each end, but the exit is still created.
    for (const std::string& room : pieces)
        if (!gf.find_by_name("room", room))
            report(gi, "No room ", room, " for the exit in ", line);
    // The record belongs to the first room and holds the expanded parameter whole, not rebuilt
    // from its pieces: with "hall; yard" and a lock it reads "exit north locked <hall; yard>".
    ExitRecord exit(pieces[0],
                    "exit " + direction + (locked ? " locked <" : " <") + value + ">");
    // Space is claimed before the record is added, so a refusal leaves the exits as they were. The
    // sizes have to be read before the record is moved into the list.
    if (!state.reserve_bytes(sizeof(ExitRecord) + exit.src.size() + exit.dest.size()))
        return report(gi, "No room left for game data, not creating the exit in ", line);
    state.exits.push_back(std::move(exit));
}

void keth_implementation::statement_flag(const std::string& line, unsigned pos, std::string&)
{
    std::string word = next_after(line, pos);
    if (word != "on" && word != "off")
        return report(gi, "Expected 'on' or 'off' after flag in ", line);
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after flag ", word, " in ", line);
    std::string name = flag_property(eval_param(tok), settings.quest_rules);
    // A flag is a property of "game", and turning it off writes the negated name: under Quest's
    // rules "flag off <Lit>" sets "not lit".
    set_obj_property("game", word == "on" ? name : "not " + name);
}

void keth_implementation::statement_give(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after give in ", line);
    std::string obj = eval_param(tok);
    // The move comes first, so the "gain" reaction runs after the object has been put in the
    // inventory.
    move(obj, "inventory");
    try_obj_reaction(obj, "gain");
}

// Only an object that leaves the inventory reacts; one dropped from elsewhere just moves.
void keth_implementation::statement_lose(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after lose in ", line);
    std::string obj = eval_param(tok);
    // The parent must be read before the move, which would replace "inventory" with the current
    // room and hide that the object was carried.
    bool was_carried = get_obj_parent(obj) == "inventory";
    move(obj, state.location);
    if (was_carried)
        try_obj_reaction(obj, "lose");
}

void keth_implementation::statement_move(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after move in ", line);
    std::string value = eval_param(tok);
    semicolon_split split = split_semicolon(value);
    if (!split.found)
        return report(gi, "No semi in ", value, " in ", line);
    move(split.left, split.right);
}

// Unlike the other statements, a property statement without its parameter is only traced:
// the complaint goes to the trace channel, not to the diagnostics.
void keth_implementation::statement_property(const std::string& line, unsigned pos,
                                             std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return trace("Expected parameter in '", line, "'\n");
    std::vector<std::string> pieces = split_param(eval_param(tok));
    // The first piece names the object and each later one is a property of it: "<lamp; lit; not
    // hidden>" makes two calls. With the object alone the loop does nothing.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        set_obj_property(pieces[0], strip_brackets(pieces[i]));
}

// hide and show complain in conceal's words: one message text for the three statements.
void keth_implementation::statement_hide(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after conceal in ", line);
    // hide and show work on "hidden", conceal and reveal on "invisible". They are separate
    // properties, so show does not undo conceal.
    set_obj_property(eval_param(tok), "hidden");
}

void keth_implementation::statement_show(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after conceal in ", line);
    // The "not " prefix negates the property, as it does for a flag turned off.
    set_obj_property(eval_param(tok), "not hidden");
}

void keth_implementation::statement_conceal(const std::string& line, unsigned pos,
                                            std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after conceal in ", line);
    set_obj_property(eval_param(tok), "invisible");
}

void keth_implementation::statement_reveal(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after reveal in ", line);
    set_obj_property(eval_param(tok), "not invisible");
}

void keth_implementation::statement_timeron(const std::string& line, unsigned pos,
                                            std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after timeron in ", line);
    std::string name = eval_param(tok);
    // The result points at the record in the state itself, so the changes below take effect
    // without storing it back.
    TimerRecord* timer = find_record(state.timers, name, settings.quest_rules);
    if (!timer)
        return report(gi, "No timer ", name, " found");
    // A timer that is already running starts over as well: with an interval of 10 and 3 left, it
    // has 10 again.
    timer->timeleft = timer->interval;
    timer->is_running = true;
}

// The count-down is kept, though timeron starts the timer from its full interval again.
void keth_implementation::statement_timeroff(const std::string& line, unsigned pos,
                                             std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after timeroff in ", line);
    std::string name = eval_param(tok);
    TimerRecord* timer = find_record(state.timers, name, settings.quest_rules);
    if (!timer)
        return report(gi, "No timer ", name, " found");
    timer->is_running = false;
}
