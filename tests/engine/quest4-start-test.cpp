// quest4-start-test.cpp: Quest 4 versions, their option blocks and the quiet media statements.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine-fixture.h"

namespace {

const char* const version_warning = "Warning: Keth only supports ASL  versions 3.11 to 3.53";

const char* const quest4_extras = R"(
define options
    debug on
    panes disabled
    abbreviations on
end define

define menu <&Extras>
    item &Look around: look
end define

define room <room>
    look <A plain room.>
end define

define procedure <media>
        playmp3 <theme.mp3>
        playmp3 <>
        playwav <bell.wav>
        playmidi <tune.mid>
        picture popup <map.jpg>
        picture <map.jpg>
        extract <map.jpg>
        animate <film.avi>
        playmod <song.mod>
        modvolume <50>
end define

define text <intro>
end define
)";

}  // namespace

TEST(Quest4Start, VersionsWithoutTheWarning)
{
    struct version_case {
        const char* version;
        bool warned;
    };
    const version_case cases[] = {
        {"311", false}, {"353", false}, {"390", false}, {"391", false}, {"400", false},
        {"410", false}, {"310", true},  {"354", true},  {"389", true},  {"411", true},
        {"500", true},
    };
    for (const version_case& c : cases) {
        EngineFixture f;
        f.start_game(fixture_game_at(c.version, "", "define room <room>\nend define"), true);
        const std::vector<std::string> diagnostics = f.gi.diagnostics();
        const bool warned = !diagnostics.empty() && diagnostics[0] == version_warning;
        EXPECT_EQ(warned, c.warned) << c.version;
        // A later version is still warned about, and played with everything Quest 4 has.
        EXPECT_EQ(f.engine->gf.quest4(), std::stoi(c.version) >= 390) << c.version;
    }
}

// The room's script plays every sound and picture statement, and the menu and options blocks
// sit beside the game: a Quest 4 game says nothing about any of them.
TEST(Quest4Start, OptionsMenusAndMediaAreQuiet)
{
    EngineFixture f;
    f.start_game(fixture_game_at("410", "startscript do <media>", quest4_extras), true);
    EXPECT_EQ(f.gi.diagnostics(), std::vector<std::string>{});
    EXPECT_EQ(f.gi.printed(), "You are in room\nA plain room.\n");
}

TEST(Quest4Start, OlderGamesStillReportMedia)
{
    EngineFixture f;
    f.start_game(fixture_game_at("350", "startscript do <media>", quest4_extras), true);
    const std::vector<std::string> diagnostics = f.gi.diagnostics();
    ASSERT_EQ(diagnostics.size(), 10u);
    EXPECT_EQ(diagnostics.front(), "Unrecognized script playmp3 <theme.mp3>");
    EXPECT_EQ(diagnostics.back(), "Unrecognized script modvolume <50>");
}
