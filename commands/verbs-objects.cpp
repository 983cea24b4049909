// verbs-objects.cpp: the built-in verbs that handle things: give, use, take and drop.
#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/keth-impl.h"
#include "util/keth-util.h"

namespace {

std::string property_or_it(keth_implementation& engine, const std::string& obj,
                           const std::string& prop)
{
    std::string value;
    return engine.get_obj_property(obj, prop, value) ? value : "it";
}

// Giving and using one thing on another share one chain: the receiver's reaction to this
// very thing wins over the thing's reaction to this receiver, and both over the catch-all
// "anything" actions, which learn the other object's name through the variable.
bool run_pair_actions(keth_implementation& engine, const std::string& first,
                      const std::string& second, const std::string& verb,
                      const std::string& link, const std::string& variable)
{
    const std::string linked = verb + " " + link;
    if (engine.try_obj_action(second, verb + " " + first) ||
        engine.try_obj_action(first, linked + " " + second))
        return true;
    std::string script;
    if (engine.get_obj_action(second, verb + " anything", script)) {
        engine.set_svar(variable, first);
        engine.run_obj_action(second, script);
        return true;
    }
    if (engine.get_obj_action(first, linked + " anything", script)) {
        engine.set_svar(variable, second);
        engine.run_obj_action(first, script);
        return true;
    }
    return false;
}

// A "drop" line of the object's block; tok_end is the end of its keyword.
void drop_by_line(keth_implementation& engine, const std::string& obj, const std::string& line,
                  unsigned tok_end)
{
    unsigned tok_start = tok_end;
    const unsigned script_start = tok_end;
    std::string where = next_token(line, tok_start, tok_end);
    if (where != "everywhere" && where != "nowhere") {
        engine.run_obj_action(obj, trim(line.substr(script_start)));
        return;
    }
    std::string message = next_token(line, tok_start, tok_end);
    if (where == "everywhere")
        engine.move(obj, engine.state.location);
    if (is_param(message))
        engine.print_eval(param_contents(message));
    else
        report(engine.gi, "Expected param after drop ", where, " in ", line);
}

}  // namespace

void keth_implementation::verb_give(const std::vector<std::string>& objects)
{
    const std::string& first = objects.at(0);
    const std::string& second = objects.at(1);
    if (get_obj_parent(first) != "inventory") {
        display_error("noitem", first);
        return;
    }
    if (run_pair_actions(*this, first, second, "give", "to", "quest.give.object.name"))
        return;
    set_svar("quest.error.gender", property_or_it(*this, second, "gender"));
    set_svar("quest.error.article", property_or_it(*this, first, "article"));
    // No object, so that the message keeps the receiver's gender and the thing's article.
    display_error("itemunwanted", "");
}

void keth_implementation::verb_use_on(const std::vector<std::string>& objects)
{
    const std::string& first = objects.at(0);
    const std::string& second = objects.at(1);
    if (get_obj_parent(first) != "inventory") {
        display_error("noitem", first);
        return;
    }
    // Quest's games read the other object's name from quest.use.object.name.
    const char* variable = settings.quest_rules ? "quest.use.object.name" : "quest.use.object";
    if (!run_pair_actions(*this, first, second, "use", "on", variable))
        display_error("defaultuse", "");
}

void keth_implementation::verb_use(const std::vector<std::string>& objects)
{
    const std::string& first = objects.at(0);
    if (get_obj_parent(first) != "inventory") {
        display_error("noitem", first);
        return;
    }
    if (!try_obj_action(first, "use") && !try_obj_property(first, "use"))
        display_error("defaultuse", first);
}

// Taking works on carried things too; a "take" action does the whole job itself.
void keth_implementation::verb_take(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (gf.quest4() && get_obj_parent(obj) == "inventory") {
        display_error("alreadytaken", obj);
        return;
    }
    if (in_container(obj) && (has_obj_property(obj, "take") || has_obj_action(obj, "take")) &&
        !take_out_first(obj))
        return;
    if (try_obj_action(obj, "take"))
        return;
    std::string text;
    if (!get_obj_property(obj, "take", text)) {
        display_error("badtake", obj);
        return;
    }
    if (!text.empty())
        gi->print_formatted(text, true);
    else
        display_error("defaulttake", obj);
    move(obj, "inventory");
    try_obj_reaction(obj, "gain");
}

// Anything in reach can be dropped, carried or not. Only the object's own block is read
// for its drop line, as the file wrote it; run-time changes reach it through the action.
void keth_implementation::verb_drop(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (in_container(obj) && !take_out_first(obj))
        return;
    if (try_obj_action(obj, "drop"))
        return;
    if (const KethBlock* block = gf.find_by_name("object", obj)) {
        for (const std::string& line : block->lines) {
            unsigned tok_start = 0;
            unsigned tok_end = 0;
            if (first_token(line, tok_start, tok_end) == "drop") {
                drop_by_line(*this, obj, line, tok_end);
                return;
            }
        }
    }
    move(obj, state.location);
    display_error("defaultdrop", obj);
}

