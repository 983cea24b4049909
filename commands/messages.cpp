// messages.cpp: the standard messages, with the game's own "error" texts in their place.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// Turns a message's name into printed text. display_error first stores the object's pronouns in
// variables, then asks game_error_text for the game's own wording, and only without one falls back
// on the table of standard messages. The pronouns must be set before printing, because texts such
// as "You drop #quest.error.article#." are filled in from those variables as they are printed.
struct StandardMessage {
    std::string_view name;
    std::string_view text;
    bool capfirst;  // the text opens with a pronoun, so its first letter is raised
};

// The size is written by hand: an entry too many does not compile, but an entry too few does,
// leaving a last element with an empty name and text. Keep the count in step when adding or
// removing a message.
constexpr std::array<StandardMessage, 37> standard_messages = {{
    {"badcommand",
     "I don't understand your command. Type HELP for a list of valid commands.", false},
    {"badgo",
     "I don't understand your use of 'GO' - you must either GO in some direction, "
     "or GO TO a place.",
     false},
    {"badgive", "You didn't say who you wanted to give that to.", false},
    {"badcharacter", "I can't see anybody of that name here.", false},
    {"noitem", "You don't have that.", false},
    {"itemunwanted", "#quest.error.gender# doesn't want #quest.error.article#.", true},
    {"badlook", "You didn't say what you wanted to look at.", false},
    {"badthing", "I can't see that here.", false},
    {"defaultlook", "Nothing out of the ordinary.", false},
    {"defaultspeak", "#quest.error.gender# says nothing.", true},
    {"baditem", "I can't see that anywhere.", false},
    {"defaulttake", "You pick #quest.error.article# up.", false},
    {"baduse", "You didn't say what you wanted to use that on.", false},
    {"defaultuse", "You can't use that here.", false},
    {"defaultout", "There's nowhere you can go out to around here.", false},
    {"badplace", "You can't go there.", false},
    {"defaultexamine", "Nothing out of the ordinary.", false},
    {"badtake", "You can't take #quest.error.article#.", false},
    {"cantdrop", "You can't drop that here.", false},
    {"defaultdrop", "You drop #quest.error.article#.", false},
    {"baddrop", "You are not carrying such a thing.", false},
    {"badpronoun", "I don't know what '#quest.error.pronoun#' you are referring to.", false},
    {"badexamine", "You didn't say what you wanted to examine.", false},
    // Quest 4's: a locked exit without a message of its own; taking what is carried.
    {"locked", "That way is locked.", false},
    {"alreadytaken", "You already have that.", false},
    // Quest 4's containers. "You open it.", "You close it.", "Done." and "It is already
    // closed." are Quest's own; the others are Keth's.
    {"alreadyopen", "It is already open.", false},
    {"alreadyclosed", "It is already closed.", false},
    {"cantopen", "You can't open #quest.error.article#.", false},
    {"cantclose", "You can't close #quest.error.article#.", false},
    {"defaultopen", "You open #quest.error.article#.", false},
    {"defaultclose", "You close #quest.error.article#.", false},
    {"badput", "You can't put that there.", false},
    {"cantput", "You can't put anything there.", false},
    {"defaultput", "Done.", false},
    {"alreadyput", "It is already there.", false},
    {"cantremove", "You can't take anything out of there.", false},
    {"defaultremove", "Done.", false},
}};

// Names are compared exactly, case included. The pointer leads into the constant table, so it
// stays valid; null means the name is unknown.
const StandardMessage* find_standard_message(const std::string& name)
{
    for (const StandardMessage& msg : standard_messages) {
        if (msg.name == name)
            return &msg;
    }
    return nullptr;
}

} // namespace

void keth_implementation::display_error(const std::string& name, const std::string& object)
{
    trace("display_error (", name, ", ", object, ")\n");

    // With no object the pronoun variables keep what the last message about one left.
    if (!object.empty()) {
        std::string gender;
        std::string article;
        // An object without these properties is "it" in both places: "itemunwanted" then reads "It
        // doesn't want it.", its first letter raised by capfirst.
        if (!get_obj_property(object, "gender", gender))
            gender = "it";
        if (!get_obj_property(object, "article", article))
            article = "it";
        set_svar("quest.error.gender", gender);
        set_svar("quest.error.article", article);
        trace("display_error (", name, ", ", object, "): gender ", gender, ", article ",
              article, "\n");
    }

    std::string text;
    // The game's text is printed with its first letter raised whatever the table's flag says, as
    // it may open with a variable too.
    if (game_error_text(name, text)) {
        print_eval_capfirst(text);
        return;
    }

    // Reached only when the game has no text for the name, so a name missing from the table still
    // works if the game defines it.
    const StandardMessage* msg = find_standard_message(name);
    if (!msg) {
        report(gi, "Bad error name ", name);
        return;
    }
    if (msg->capfirst)
        print_eval_capfirst(std::string(msg->text));
    else
        print_eval(std::string(msg->text));
}

// The first "error" line with the wanted name wins and later ones are not read. When the result is
// false, text is left untouched.
bool keth_implementation::game_error_text(const std::string& name, std::string& text)
{
    const KethBlock* game = gf.find_by_name("game", "game");
    if (!game)
        return false;
    for (const std::string& line : game->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "error")
            continue;
        const std::string param = next_token(line, tok_start, tok_end);
        // A malformed line is reported and passed over, so it cannot hide a good one after it. The
        // report comes again at each lookup that reaches the line.
        if (!is_param(param)) {
            report(gi, "Bad error line: ", line);
            continue;
        }
        const std::string contents = param_contents(param);
        // Only the first ";" divides, so the text may hold more of them: "error <badtake; No;
        // leave it.>" gives the name "badtake" and the text "No; leave it.".
        const std::size_t semi = contents.find(';');
        const std::string key = trim(contents.substr(0, semi));
        if (key != name)
            continue;
        // Without a ";" the whole contents are both the name and the text.
        const bool bare = semi == std::string::npos;
        // "error <badtake;>" gives an empty text but still returns true, so display_error does not
        // fall back on the standard message.
        text = bare ? key : trim(contents.substr(semi + 1));
        return true;
    }
    return false;
}
