// verbs-game.cpp: the verbs a Quest 4 game defines, "verb <eat; munch: nibble> script".
#include <string>
#include <vector>

#include "runner/keth-impl.h"

#include "commands/match.h"
#include "interface/keth-interface.h"
#include "util/keth-util.h"

namespace {

struct game_verb {
    std::vector<std::string> names;  // what the player may type before the object
    std::string action;              // the action, else the property, the object answers with
    std::string script;              // what runs when the object has neither
};

// False when the line is no verb line. The name after ":" is the verb's action; without one
// the verb asks for its first name.
bool read_verb_line(const std::string& line, game_verb& verb)
{
    unsigned ts = 0;
    unsigned te = 0;
    if (first_token(line, ts, te) != "verb")
        return false;
    const std::string param = next_token(line, ts, te);
    if (!is_param(param))
        return false;
    std::string names = param_contents(param);
    const std::size_t colon = names.find(':');
    if (colon != std::string::npos) {
        verb.action = trim(names.substr(colon + 1));
        names.erase(colon);
    }
    for (const std::string& name : split_param(names)) {
        // A "#" would open a variable of the pattern the name becomes.
        if (!name.empty() && name.find('#') == std::string::npos)
            verb.names.push_back(name);
    }
    if (verb.names.empty())
        return false;
    if (verb.action.empty())
        verb.action = verb.names.front();
    if (std::size_t(te) + 1 < line.size())
        verb.script = line.substr(te + 1);
    return true;
}

// A bare tag is no text to print: the object answers only with an action or a text. Quest 4
// games write "properties <pull = It won't budge.>", so the text is trimmed.
void run_game_verb(keth_implementation& engine, const std::string& obj, const std::string& action,
                   const std::string& script)
{
    engine.set_svar("quest.lastobject", obj);
    if (engine.try_obj_action(obj, action))
        return;
    std::string text;
    if (engine.get_obj_property(obj, action, text) && !trim(text).empty())
        return engine.gi->print_formatted(trim(text), true);
    engine.run_script(script);
}

}  // namespace

bool keth_implementation::try_game_verbs(const std::string& command, const KethBlock* block,
                                         bool exact_names, BlockPart part)
{
    if (!block)
        return false;
    const auto [first, last] = line_range(*block, part);
    for (std::size_t i = first; i < last; ++i) {
        const std::string& line = block->lines[i];
        game_verb verb;
        if (!read_verb_line(line, verb))
            continue;
        for (const std::string& name : verb.names) {
            match_rv result = match_command(command, name + " #@object#");
            if (!result)
                continue;
            // Not in reach: the message is printed and the command counts as handled.
            if (resolve_bindings(result.bindings, exact_names))
                run_game_verb(*this, result.bindings.at(0).var_text, verb.action, verb.script);
            return true;
        }
    }
    return false;
}

