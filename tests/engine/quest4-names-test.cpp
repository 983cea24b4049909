// quest4-names-test.cpp: abbreviated object names follow the game's version and its options.
#include <string>

#include <gtest/gtest.h>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"

namespace {

const char* const shrub = R"(
define room <room>
    define object <rhododendron>
        look <A tall shrub.>
    end define
    define object <storage cabinet>
        look <A grey cabinet.>
    end define
end define
)";

}  // namespace

TEST(Quest4Names, AbbreviationsFollowVersionAndOptions)
{
    struct names_case {
        const char* version;
        const char* options;
        const char* command;
        bool from_exec;
        const char* printed;
    };
    const names_case cases[] = {
        {"410", "", "x rho", false, "A tall shrub.\n"},
        {"391", "", "x rho", false, "A tall shrub.\n"},
        {"410", "define options\nabbreviations on\nend define\n", "x rho", false,
         "A tall shrub.\n"},
        {"410", "define options\ndebug on\nabbreviations off\nend define\n", "x rho", false,
         "I can't see that here.\n"},
        {"410", "define options\nabbreviations off\nend define\n", "x rhododendron", false,
         "A tall shrub.\n"},
        // exec abbreviates as typing does: Terminal Velocity's scripts run exec <look cabinet>
        // for its storage cabinet.
        {"410", "", "x rho", true, "A tall shrub.\n"},
        {"410", "", "x dend", false, "I can't see that here.\n"},
        {"350", "", "x rho", false, "You don't see any rho.\n"},
        // A later word of the name counts from its start.
        {"410", "", "x cab", false, "A grey cabinet.\n"},
        {"410", "", "x inet", false, "I can't see that here.\n"},
    };
    for (const names_case& c : cases) {
        EngineFixture f;
        load_in_room(f, fixture_game_at(c.version, "", std::string(shrub) + c.options));
        EXPECT_EQ(interpret(f, c.command, c.from_exec), c.printed)
            << c.version << " " << c.options << c.command;
    }
}
