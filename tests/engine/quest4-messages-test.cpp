// quest4-messages-test.cpp: when Quest 4 marks a room visited, and the prompt of a bare wait.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine-fixture.h"

namespace {

// The description tells whether the room counts as visited while it is being described.
const char* const two_rooms = R"(
define room <room>
    north <garden>
    description if property <room; visited> then msg <Room, visited.> else msg <Room, new.>
end define
define room <garden>
    description if property <garden; visited> then msg <Garden, visited.> else msg <Garden, new.>
end define
define text <intro>
end define
)";

}  // namespace

// Each room is described exactly once per run, so a text saying visited can only come from the
// mark made by that same entry.
TEST(Quest4Messages, VisitedBeforeOrAfterTheDescription)
{
    struct visit_case {
        const char* version;
        const char* printed;
        bool visited_at_end;
    };
    // At 410 the mark comes after the description, so the text says new while the property holds
    // at the end. At 400 and 391 it comes first, so even a first entry prints visited. At 350 the
    // property is still unset at the end.
    const visit_case cases[] = {
        {"410", "Room, new.\n\n> north\nGarden, new.\n", true},
        {"400", "Room, visited.\n\n> north\nGarden, visited.\n", true},
        {"391", "Room, visited.\n\n> north\nGarden, visited.\n", true},
        {"350", "Room, new.\n\n> north\nGarden, new.\n", false},
    };
    for (const visit_case& c : cases) {
        EngineFixture f;
        f.start_game(fixture_game_at(c.version, "", two_rooms), true);
        f.engine->run_command("north");
        EXPECT_EQ(f.gi.printed(), c.printed) << c.version;
        EXPECT_EQ(f.engine->has_obj_property("garden", "visited"), c.visited_at_end)
            << c.version;
        EXPECT_EQ(f.engine->has_obj_property("room", "visited"), c.visited_at_end)
            << c.version;
    }
}

TEST(Quest4Messages, DefaultWaitIsTheBareWaitsPrompt)
{
    struct wait_case {
        const char* version;
        const char* game_lines;
        const char* script;
        const char* prompt;
    };
    // A parameter on the wait itself replaces the default, and 350 leaves the defaultwait line
    // unused.
    const wait_case cases[] = {
        {"410", "error <defaultwait; Press a key, #name#.>", "wait", "Press a key, Ann."},
        {"410", "error <defaultwait; Press a key, #name#.>", "wait <Go on.>", "Go on."},
        {"410", "", "wait", ""},
        {"350", "error <defaultwait; Press a key.>", "wait", ""},
    };
    for (const wait_case& c : cases) {
        EngineFixture f;
        f.load_game(fixture_game_at(c.version, c.game_lines, "define room <room>\nend define"));
        // The name is set only after loading, so #name# has to be expanded when the wait runs.
        f.engine->set_svar("name", "Ann");
        f.gi.clear();
        f.engine->run_script(c.script);
        // The list holds one entry even for an empty prompt: the wait still happens, it just shows
        // no text.
        EXPECT_EQ(f.gi.texts_of("wait_keypress"), std::vector<std::string>{c.prompt})
            << c.version << " " << c.script;
    }
}
