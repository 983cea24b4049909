// state-property-log-test.cpp: records a newer one hides are dropped; every lookup stays the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"

namespace {

const char* const log_game_blocks =
    "define room <room>\n"
    "define object <lamp>\n"
    "properties <weight=1>\n"
    "end define\n"
    "define object <box>\n"
    "end define\n"
    "end define\n";

// Every name the test touches, as found/value pairs: what a game can observe.
std::vector<std::string> observe(keth_implementation& engine)
{
    std::vector<std::string> seen;
    for (const char* obj : {"lamp", "box"}) {
        for (const char* prop : {"lit", "not lit", "weight", "weight=2", "weight=3", "n", "n=1",
                                 "n=2", "not n", "action <rub>"}) {
            std::string value;
            bool found = engine.get_obj_property(obj, prop, value);
            seen.push_back(std::string(obj) + ":" + prop + (found ? "=" : "!") + value);
        }
        for (const char* act : {"take", "rub"}) {
            std::string script;
            bool found = engine.get_obj_action(obj, act, script);
            seen.push_back(std::string(obj) + ":" + act + (found ? "->" : "!") + script);
        }
    }
    return seen;
}

struct PropertyLog : EngineFixture, ::testing::Test {
    void SetUp() override { load_game(fixture_game("", log_game_blocks)); }
};

}  // namespace

// A loop that sets the same flag thousands of times made every later lookup scan all of
// its records: a turn of a few thousand statements then took minutes.
TEST_F(PropertyLog, RepeatedFlagsKeepOneRecord)
{
    for (int i = 0; i < 5000; ++i) {
        engine->set_obj_property("lamp", "lit");
        engine->set_obj_property("lamp", "not lit");
        engine->set_obj_action("lamp", "<take> msg <Taken.>");
    }
    EXPECT_LE(engine->state.props.size(), 4u);
    std::string value;
    EXPECT_FALSE(engine->get_obj_property("lamp", "lit", value));
    EXPECT_TRUE(engine->get_obj_property("lamp", "not lit", value));
}

// After each step, every lookup agrees with the same records kept without dropping any.
TEST_F(PropertyLog, DroppingChangesNoLookup)
{
    const std::vector<std::vector<std::string>> steps = {
        {"lamp", "properties lit"},       {"lamp", "properties not lit"},
        {"lamp", "properties weight=2"},  {"lamp", "properties weight=3"},
        {"lamp", "properties n=1"},       {"lamp", "properties n=2"},
        {"lamp", "properties not n"},     {"lamp", "properties n"},
        {"box", "properties lit"},        {"lamp", "properties lit"},
        {"lamp", "action <take> msg <a>"}, {"lamp", "action <rub> msg <b>"},
        {"lamp", "action <take> msg <c>"}, {"box", "action <take>"},
        {"lamp", "action take"},           {"lamp", "properties action <rub>"},
    };
    EngineFixture plain;
    plain.load_game(fixture_game("", log_game_blocks));
    for (const auto& step : steps) {
        const std::string& text = step[1];
        if (text.rfind("action ", 0) == 0)
            engine->set_obj_action(step[0], text.substr(7));
        else
            engine->set_obj_property(step[0], text.substr(11));
        plain.engine->state.props.emplace_back(step[0], text);
        EXPECT_EQ(observe(*engine), observe(*plain.engine)) << "after " << step[0] << ": " << text;
    }
    EXPECT_LT(engine->state.props.size(), plain.engine->state.props.size());
}

// Records of distinct names cannot be dropped; past the state's allowance they are refused
// with a diagnostic instead of filling memory (and undo's copies of the state).
TEST_F(PropertyLog, RecordsStopAtTheStateAllowance)
{
    const std::string big(60000, 'x');
    int kept = 0;
    for (int i = 0; i < 1000; ++i) {
        std::size_t before = engine->state.props.size();
        engine->set_obj_property("lamp", "p" + std::to_string(i) + "=" + big);
        kept += engine->state.props.size() > before;
    }
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 1000);
    EXPECT_LE(engine->state.added_bytes, KethState::max_added_bytes);
    EXPECT_FALSE(gi.diagnostics().empty());
    std::string value;
    EXPECT_TRUE(engine->get_obj_property("lamp", "p0", value));
    EXPECT_FALSE(engine->get_obj_property("lamp", "p999", value));
}
