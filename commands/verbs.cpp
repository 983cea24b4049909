// verbs.cpp: interpreting a command: the game's own commands, then the built-in verb table.
#include <algorithm>
#include <array>
#include <string_view>

#include "commands/match.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"

namespace {

using verb_handler = void (keth_implementation::*)(const std::vector<std::string>& objects);

// A verb answers to the first of its patterns that matches; unused slots are empty.
// Movement has no patterns: it compares the whole command with the direction words.
struct verb_row {
    std::array<std::string_view, 4> patterns;
    verb_handler run;
    bool containers = false;  // Quest 4 container commands, from ASL 391 only
    std::string_view quest_pattern = {};  // one more that Quest's own rules accept
};

using ki = keth_implementation;

// The order is the order of trial: "look at" before "look", "use ... on" before "use".
constexpr std::array<verb_row, 20> verb_table = {{
    {{"take #@first# from #@second#", "get #@first# from #@second#"}, &ki::verb_take_from, true},
    {{"remove #@first# from #@second#"}, &ki::verb_remove_from, true},
    {{"put #@first# in #@second#", "put #@first# into #@second#", "put #@first# on #@second#",
      "put #@first# onto #@second#"},
     &ki::verb_put, true},
    {{"add #@first# to #@second#"}, &ki::verb_put, true},
    {{"open #@object#"}, &ki::verb_open, true},
    {{"close #@object#"}, &ki::verb_close, true},
    {{"look at #@object#", "look #@object#"}, &ki::verb_look_at},
    {{"examine #@object#", "x #@object#"}, &ki::verb_examine},
    {{"look"}, &ki::verb_look, false, "l"},
    {{"give #@first# to #@second#"}, &ki::verb_give},
    {{"use #@first# on #@second#", "use #@first# with #@second#"}, &ki::verb_use_on},
    {{"use #@first#"}, &ki::verb_use},
    {{"take #@object#", "get #@object#"}, &ki::verb_take},
    {{"drop #@object#"}, &ki::verb_drop},
    {{"speak to #@object#", "speak #@object#", "talk to #@object#", "talk #@object#"},
     &ki::verb_speak},
    {{}, nullptr},
    {{"inventory", "i"}, &ki::verb_inventory},
    {{"help"}, &ki::verb_help},
    {{"about"}, &ki::verb_about},
    {{"quit"}, &ki::verb_quit},
}};

}  // namespace

bool keth_implementation::interpret_command(const std::string& command, bool from_exec,
                                            bool normal)
{
    if (!normal) {
        const KethBlock* room = gf.find_by_name("room", state.location);
        const KethBlock* game = gf.find_by_name("game", "game");
        const bool verbs = gf.quest4();
        if (try_block_commands(command, room, false) ||
            try_block_commands(command, game, false, BlockPart::own))
            return true;
        // A game's verbs come before the built-in ones, so its "take" or "open" wins.
        if (verbs && (try_game_verbs(command, room, from_exec) ||
                      try_game_verbs(command, game, from_exec, BlockPart::own)))
            return true;
        // What libraries add comes after everything the game itself defines.
        if (try_block_commands(command, game, false, BlockPart::library) ||
            (verbs && try_game_verbs(command, game, from_exec, BlockPart::library)))
            return true;
        if (try_stdverbs_standin(command))
            return true;
    }

    for (const verb_row& row : verb_table) {
        if (row.containers && !gf.containers())
            continue;
        if (!row.run) {
            if (try_movement(command))
                return true;
            continue;
        }
        std::array<std::string_view, 5> patterns{};
        std::copy(row.patterns.begin(), row.patterns.end(), patterns.begin());
        if (settings.quest_rules)
            patterns.back() = row.quest_pattern;
        for (std::string_view pattern : patterns) {
            if (pattern.empty())
                continue;
            match_rv result = match_command(command, std::string(pattern));
            if (!result)
                continue;
            // Not in reach: the message is printed and the command counts as handled.
            if (!resolve_bindings(result.bindings, from_exec))
                return true;
            std::vector<std::string> objects;
            for (const match_binding& binding : result.bindings)
                objects.push_back(binding.var_text);
            (this->*row.run)(objects);
            return true;
        }
    }
    return false;
}

bool keth_implementation::try_obj_action(const std::string& obj, const std::string& action)
{
    std::string script;
    if (!get_obj_action(obj, action, script))
        return false;
    run_obj_action(obj, script);
    return true;
}

bool keth_implementation::try_obj_property(const std::string& obj, const std::string& prop)
{
    std::string text;
    if (!get_obj_property(obj, prop, text))
        return false;
    gi->print_formatted(text, true);
    return true;
}

bool keth_implementation::try_obj_reaction(const std::string& obj, const std::string& name)
{
    return try_obj_action(obj, name) || try_obj_property(obj, name);
}

void keth_implementation::verb_look_at(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (gf.quest4())
        mark_once(obj, "seen");
    if (!try_obj_action(obj, "look") && !try_obj_property(obj, "look"))
        display_error("defaultlook", obj);
    if (gf.containers())
        show_contents(obj);
}

void keth_implementation::look_at_object(const std::string& obj)
{
    if (!try_obj_action(obj, "look"))
        try_obj_property(obj, "look");
    show_contents(obj);
}

void keth_implementation::verb_examine(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (gf.quest4())
        mark_once(obj, "seen");
    if (!try_obj_action(obj, "examine") && !try_obj_property(obj, "examine") &&
        !try_obj_action(obj, "look") && !try_obj_property(obj, "look"))
        // Quest 4 has one default text for looking and examining.
        display_error(gf.quest4() ? "defaultlook" : "defaultexamine", obj);
    if (gf.containers())
        show_contents(obj);
}

void keth_implementation::verb_look(const std::vector<std::string>&)
{
    describe_room();
}

void keth_implementation::verb_speak(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (try_obj_action(obj, "speak"))
        return;
    // Quest prints an object's speak text, as it is, before the standard answer.
    if (settings.quest_rules && try_obj_property(obj, "speak"))
        return;
    display_error("defaultspeak", obj);
}
