// stdverbs.cpp: Keth's own stand-in for a missing stdverbs.lib: command lists and refusals.
//
// Quest 4's editor includes stdverbs.lib in every game; the library is not ours to ship. What
// its documentation says it gives the player is rebuilt here, at the library's priority:
// several commands on one line separated by ". ", and a refusal such as "You can't eat it."
// for common verbs that nothing else handles. The verb list and wording are Keth's own.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "commands/match.h"
#include "gamefile/include.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/keth-util.h"

namespace {

// The verb as typed, and the action or property of an object that answers it instead.
struct CommonVerb {
    std::string_view words;
    std::string_view action;
};

constexpr std::array<CommonVerb, 12> common_verbs = {{
    {"eat", "eat"},
    {"drink", "drink"},
    {"wear", "wear"},
    {"read", "read"},
    {"smell", "smell"},
    {"listen to", "listen"},
    {"kiss", "kiss"},
    {"touch", "touch"},
    {"push", "push"},
    {"pull", "pull"},
    {"climb", "climb"},
    {"break", "break"},
}};

bool standin_active(const KethFile& gf)
{
    for (const std::string& name : gf.missing_libraries) {
        if (iequals(name, stdverbs_library))
            return true;
    }
    return false;
}

// The commands of a line cut at ". ", with a final "." dropped; one command when there is
// nothing to cut.
std::vector<std::string> command_list(const std::string& command)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= command.size()) {
        std::size_t end = command.find(". ", start);
        if (end == std::string::npos)
            end = command.size();
        std::string part = trim(command.substr(start, end - start));
        while (!part.empty() && part.back() == '.')
            part = trim(part.substr(0, part.size() - 1));
        if (!part.empty())
            parts.push_back(std::move(part));
        start = end + 2;
    }
    return parts;
}

bool run_command_list(keth_implementation& engine, const std::string& command)
{
    const std::vector<std::string> parts = command_list(command);
    if (parts.empty() || (parts.size() == 1 && parts[0] == command))
        return false;
    for (const std::string& part : parts) {
        if (!engine.state.running)
            break;
        // Each part is a command of its own, as though typed alone.
        engine.set_svar("quest.command", part);
        if (!engine.interpret_command(part, false, false))
            engine.display_error("badcommand", "");
    }
    return true;
}

bool refuse_common_verb(keth_implementation& engine, const std::string& command)
{
    for (const CommonVerb& verb : common_verbs) {
        match_rv result = match_command(command, std::string(verb.words) + " #@object#");
        if (!result)
            continue;
        // Not in reach: the message is printed and the command counts as handled.
        if (!engine.resolve_bindings(result.bindings, false))
            return true;
        const std::string& obj = result.bindings.at(0).var_text;
        const std::string action(verb.action);
        if (engine.try_obj_action(obj, action) || engine.try_obj_property(obj, action))
            return true;
        std::string article;
        if (!engine.get_obj_property(obj, "article", article))
            article = "it";
        engine.gi->print_formatted("You can't " + std::string(verb.words) + " " + article + ".",
                                   true);
        return true;
    }
    return false;
}

}  // namespace

bool keth_implementation::try_stdverbs_standin(const std::string& command)
{
    if (!standin_active(gf))
        return false;
    return run_command_list(*this, command) || refuse_common_verb(*this, command);
}
