// loader-quest4-test.cpp: what the loader reads differently in a Quest 4 game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gamefile-load.h"

namespace {

std::string game_at(const std::string& version, const std::string& blocks)
{
    return "define game <G>\nasl-version <" + version + ">\nend define\n" + blocks;
}

}  // namespace

TEST(LoaderQuest4, VersionIsKept)
{
    EXPECT_EQ(load_text(game_at("410", "")).asl_version, 410);
    EXPECT_EQ(load_text(game_at("350", "")).asl_version, 350);
    EXPECT_EQ(load_text("define game <G>\nend define\n").asl_version, 0);
    EXPECT_FALSE(load_text("define game <G>\nend define\n").quest4());
    // Only the game block says which language the file is in.
    EXPECT_EQ(load_text(game_at("350", "define room <r>\nasl-version <410>\nend define\n"))
                  .asl_version,
              350);
}

// A swearing text keeps its marks in a Quest 4 game; an older game still refuses it.
TEST(LoaderQuest4, LoneMarksStayInTheText)
{
    struct mark_case {
        const char* look;
        const char* quest4_text;
        const char* older_error;
    };
    const mark_case cases[] = {
        {"Oh #@!", "Oh #@!", "Error processing 'look=Oh #@!', odd hashes"},
        {"Half %done", "Half %done", "Error processing 'look=Half %done', unmatched %"},
        {"#x# and a #", " and a #", "Error processing 'look=#x# and a #', odd hashes"},
        {"#$%%# you! #@?!!**% you", " you! #@?!!**% you",
         "Error processing 'look=#$%%# you! #@?!!**% you', odd hashes"},
        {"#", "#", "Error processing 'look=#', odd hashes"},
    };
    for (const mark_case& c : cases) {
        const std::string room = std::string("define room <r>\nlook <") + c.look + ">\nend define\n";
        std::string text;
        EXPECT_TRUE(load_text(game_at("410", room)).get_obj_property("r", "look", text))
            << c.look;
        EXPECT_EQ(text, c.quest4_text) << c.look;
        // The look line is the game's fifth.
        EXPECT_EQ(load_error(game_at("353", room)), c.older_error + std::string(" (line 5)"))
            << c.look;
    }
}
