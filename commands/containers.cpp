// containers.cpp: Quest 4 containers and surfaces: what they hold, what the player sees and
// reaches in them, and opening, closing, putting and removing.
//
// An object inside another has that object as its parent in the state, so carrying or
// dropping a container carries its contents along. Open or closed is the run-time property
// "opened" (a surface is always open), and a container's contents are seen only once the
// container itself has been looked at ("seen"): all of it is in the state, so undo, saving
// and restoring keep it.
#include <string>
#include <utility>
#include <vector>

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/keth-impl.h"
#include "state/record-lookup.h"
#include "util/keth-util.h"

namespace {

// Containers inside containers: deeper than this is no game, but a loop made at run time.
constexpr int max_nesting = 16;

std::vector<std::string> contents_of(keth_implementation& engine, const std::string& container)
{
    std::vector<std::string> inside;
    for (const ObjectRecord& obj : std::as_const(engine.state.objs)) {
        if (obj.parent == container && !obj.name.empty() &&
            !engine.has_obj_property(obj.name, "hidden") &&
            !engine.has_obj_property(obj.name, "invisible"))
            inside.push_back(obj.name);
    }
    return inside;
}

bool contains(keth_implementation& engine, const std::string& outer, const std::string& inner)
{
    std::string at = engine.get_obj_parent(inner);
    for (int depth = 0; depth < max_nesting && !at.empty(); ++depth) {
        if (at == outer)
            return true;
        at = engine.get_obj_parent(at);
    }
    return false;
}

// The open, close, add and remove tags: absent (not allowed: false), bare (the default
// message), a message, or a script that does the whole job itself (done set).
bool container_reaction(keth_implementation& engine, const std::string& container,
                        const std::string& tag, const std::string& default_message, bool& done)
{
    done = false;
    if (engine.try_obj_action(container, tag)) {
        done = true;
        return true;
    }
    std::string text;
    if (!engine.get_obj_property(container, tag, text))
        return false;
    if (text.empty())
        engine.display_error(default_message, container);
    else
        engine.gi->print_formatted(text, true);
    return true;
}

bool remove_from_container(keth_implementation& engine, const std::string& thing)
{
    const std::string container = engine.get_obj_parent(thing);
    if (!engine.container_open(container)) {
        engine.display_error("cantremove", container);
        return false;
    }
    engine.set_svar("quest.remove.object.name", thing);
    bool done = false;
    if (!container_reaction(engine, container, "remove", "defaultremove", done)) {
        engine.display_error("cantremove", container);
        return false;
    }
    if (!done)
        engine.move(thing, engine.get_obj_parent(container));
    return engine.get_obj_parent(thing) != container;
}

std::string article_of(keth_implementation& engine, const std::string& obj)
{
    std::string article;
    return engine.get_obj_property(obj, "article", article) && !article.empty() ? article : "it";
}

// The statements change what the tags describe and print nothing: a script that takes the
// place of a tag makes its change with them.
void container_statement(keth_implementation& engine, const std::string& line, unsigned pos,
                         std::string& return_value, const char* what)
{
    if (!engine.gf.containers())
        return engine.statement_unrecognized(line, pos, return_value);
    unsigned ts = pos;
    unsigned te = pos;
    const std::string param = next_token(line, ts, te);
    if (!is_param(param)) {
        report(engine.gi, nonparam(what, line));
        return;
    }
    const std::vector<std::string> args = split_param(engine.eval_string(param_contents(param)));
    const std::string obj = args.empty() ? std::string() : trim(args[0]);
    if (!find_record(engine.state.objs, obj, engine.settings.quest_rules)) {
        report(engine.gi, "No object ", obj, " to ", what, " in ", line);
        return;
    }
    const std::string w = what;
    if (w == "open") {
        engine.set_obj_property(obj, "opened");
    } else if (w == "close") {
        engine.set_obj_property(obj, "not opened");
    } else if (w == "remove") {
        if (engine.in_container(obj))
            engine.move(obj, engine.get_obj_parent(engine.get_obj_parent(obj)));
    } else if (args.size() < 2 ||
               !find_record(engine.state.objs, trim(args[1]), engine.settings.quest_rules) ||
               trim(args[1]) == obj || contains(engine, obj, trim(args[1]))) {
        report(engine.gi, "Cannot add ", obj, " to that in ", line);
    } else {
        engine.move(obj, trim(args[1]));
    }
}

bool is_container(keth_implementation& engine, const std::string& obj)
{
    return engine.has_obj_property(obj, "container") || engine.has_obj_property(obj, "surface");
}

}  // namespace

bool keth_implementation::container_open(const std::string& obj)
{
    return has_obj_property(obj, "surface") || has_obj_property(obj, "opened");
}

bool keth_implementation::shows_contents(const std::string& container)
{
    return (container_open(container) || has_obj_property(container, "transparent")) &&
           has_obj_property(container, "seen") && !has_obj_property(container, "hidden");
}

std::string keth_implementation::visible_place(const std::string& parent)
{
    std::string at = parent;
    for (int depth = 0; depth < max_nesting; ++depth) {
        const ObjectRecord* record = find_record(state.objs, at, settings.quest_rules);
        if (!record || !gf.find_by_name("object", at))
            return at;
        if (!shows_contents(at))
            return "";
        at = record->parent;
    }
    return "";
}



// What looking at a container adds to its description: what is in or on it, or what its
// list tags say instead.
void keth_implementation::show_contents(const std::string& container)
{
    mark_once(container, "seen");
    if (!is_container(*this, container))
        return;
    const bool shows = container_open(container) || has_obj_property(container, "transparent");
    const std::vector<std::string> inside =
        shows ? contents_of(*this, container) : std::vector<std::string>{};
    const char* tag = !shows ? "list closed" : inside.empty() ? "list empty" : "list";
    std::string text;
    if (try_obj_action(container, tag))
        return;
    const bool has_text = get_obj_property(container, tag, text);
    if (inside.empty() || text == "off") {
        if (has_text && !text.empty() && text != "off")
            gi->print_formatted(text, true);
        return;
    }
    std::vector<std::string> names;
    for (const std::string& obj : inside) {
        std::string prefix;
        names.push_back(get_obj_property(obj, "prefix", prefix) && !prefix.empty()
                            ? prefix + " " + displayed_name(obj)
                            : displayed_name(obj));
    }
    std::string list = names.back();
    if (names.size() > 1) {
        list = names[0];
        for (std::size_t i = 1; i + 1 < names.size(); ++i)
            list += ", " + names[i];
        list += " and " + names.back();
    }
    // A text of the game's own leads the list when it ends in a colon, as Quest reads it.
    if (has_text && !text.empty())
        gi->print_formatted(ends_with(text, ":") ? text + " " + list + "." : text, true);
    else
        gi->print_formatted("It contains " + list + ".", true);
}


void keth_implementation::verb_open(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (!is_container(*this, obj))
        return display_error("cantopen", obj);
    if (container_open(obj))
        return display_error("alreadyopen", obj);
    bool done = false;
    if (!container_reaction(*this, obj, "open", "defaultopen", done))
        return display_error("cantopen", obj);
    if (done)
        return;
    set_obj_property(obj, "opened");
    // Opening shows what looking at it shows, since the player opens a thing to look in.
    look_at_object(obj);
}

void keth_implementation::verb_close(const std::vector<std::string>& objects)
{
    const std::string& obj = objects.at(0);
    if (!is_container(*this, obj) || has_obj_property(obj, "surface"))
        return display_error("cantclose", obj);
    if (!container_open(obj))
        return display_error("alreadyclosed", obj);
    bool done = false;
    if (!container_reaction(*this, obj, "close", "defaultclose", done))
        return display_error("cantclose", obj);
    if (!done)
        set_obj_property(obj, "not opened");
}

void keth_implementation::verb_put(const std::vector<std::string>& objects)
{
    const std::string& thing = objects.at(0);
    const std::string& container = objects.at(1);
    if (thing == container || !is_container(*this, container) || contains(*this, thing, container))
        return display_error("badput", container);
    if (get_obj_parent(thing) == container)
        return display_error("alreadyput", thing);
    if (get_obj_parent(thing) != "inventory") {
        verb_take({thing});
        if (get_obj_parent(thing) != "inventory")
            return;
    }
    if (!container_open(container))
        return display_error("cantput", container);
    set_svar("quest.add.object.name", thing);
    bool done = false;
    if (!container_reaction(*this, container, "add", "defaultput", done))
        return display_error("cantput", container);
    if (!done)
        move(thing, container);
    if (gf.asl_version >= 410)
        mark_once(container, "seen");
}


bool keth_implementation::in_container(const std::string& obj)
{
    const std::string parent = get_obj_parent(obj);
    return gf.containers() && !parent.empty() && gf.find_by_name("object", parent);
}

void keth_implementation::verb_remove_from(const std::vector<std::string>& objects)
{
    const std::string& thing = objects.at(0);
    if (get_obj_parent(thing) != objects.at(1))
        return display_error("cantremove", objects.at(1));
    remove_from_container(*this, thing);
}

void keth_implementation::verb_take_from(const std::vector<std::string>& objects)
{
    if (get_obj_parent(objects.at(0)) != objects.at(1))
        return display_error("cantremove", objects.at(1));
    verb_take({objects.at(0)});
}

// Taking or dropping what sits in a container takes it out first, with a word saying so.
bool keth_implementation::take_out_first(const std::string& obj)
{
    if (!in_container(obj))
        return true;
    gi->print_formatted("(first removing " + article_of(*this, obj) + " from " +
                            displayed_name(get_obj_parent(obj)) + ")",
                        true);
    return remove_from_container(*this, obj);
}


void keth_implementation::statement_open(const std::string& line, unsigned pos,
                                         std::string& return_value)
{
    container_statement(*this, line, pos, return_value, "open");
}

void keth_implementation::statement_close(const std::string& line, unsigned pos,
                                          std::string& return_value)
{
    container_statement(*this, line, pos, return_value, "close");
}

void keth_implementation::statement_add(const std::string& line, unsigned pos,
                                        std::string& return_value)
{
    container_statement(*this, line, pos, return_value, "add");
}

void keth_implementation::statement_remove(const std::string& line, unsigned pos,
                                           std::string& return_value)
{
    container_statement(*this, line, pos, return_value, "remove");
}

