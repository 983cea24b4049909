// gamefile-answers-test.cpp: the file's kept answers say what walking its lines says.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/file-answers.h"
#include "support/gamefile-load.h"
#include "support/trace-capture.h"

namespace {

// Checks that asking a loaded game for object properties and actions gives the same text and trace
// lines the second time as the first, and that the store of answers stays bounded. The first two
// tests run one question table against this game, where the order of lines decides: lamp names box
// before its own weight=2 and answers 2, while chest names crate after it and gets 5, through
// crate from box. The later tests use small inputs of their own for loading, changed blocks and
// the size limit.
const char* const answers_game =
    "define type <base>\nweight = 1\ncolour = grey\nopen = msg <Base.>\nend define\n"
    "define type <box>\ntype <base>\nweight = 5\nlid\nproperties <not colour>\nend define\n"
    "define type <crate>\ntype <box>\ncolour = brown\naction <shut> msg <Shut.>\nend define\n"
    "define room <hall>\n"
    "define object <lamp>\ntype <box>\nproperties <weight=2>\nend define\n"
    "define object <chest>\nproperties <weight=2>\ntype <crate>\nend define\n"
    "define object <plain>\nproperties <colour=red>\naction <open> msg <Own.>\nend define\n"
    "define object <tagged>\nproperties <size=4>\ntype <base>\nend define\n"
    "end define\n";

// One lookup with its expected return and output text. A miss expects "!", while a property set
// without a value, such as lid, is found with empty text, so both fields are needed to tell them
// apart.
struct Question {
    const char* name;
    bool action;
    std::string obj;
    std::string prop;
    bool found;
    std::string value;
};

// Every question twice in a row and then again after all the others, so that the later
// answers come from what was kept.
const std::vector<Question>& questions()
{
    // Actions read different lines from properties: weight on lamp is 2 as a property, but 5 as an
    // action, because box's plain line counts and lamp's own properties line does not.
    static const std::vector<Question> list = {
        {"overridden by the object's own line", false, "lamp", "weight", true, "2"},
        {"own line overridden by the type after it", false, "chest", "weight", true, "5"},
        {"inherited two levels down", false, "chest", "open", true, "msg <Base.>"},
        {"type asked for another property", false, "lamp", "lid", true, ""},
        {"negated by the type", false, "lamp", "colour", false, "!"},
        {"negated, then set again", false, "chest", "colour", true, "brown"},
        {"own property", false, "plain", "colour", true, "red"},
        {"own line kept by a type silent on it", false, "tagged", "size", true, "4"},
        {"type asked by another object", false, "tagged", "weight", true, "1"},
        {"not found", false, "lamp", "size", false, "!"},
        {"no such object", false, "nobody", "weight", false, "!"},
        {"type action", true, "chest", "shut", true, "msg <Shut.>"},
        {"inherited action", true, "lamp", "open", true, "msg <Base.>"},
        {"own action", true, "plain", "open", true, "msg <Own.>"},
        {"action not found", true, "lamp", "shut", false, "!"},
        {"a type's value line answers for an action", true, "lamp", "weight", true, "5"},
        {"an object's properties are no action", true, "plain", "colour", false, "!"},
    };
    return list;
}

bool ask(const KethFile& file, const Question& q, std::string& value)
{
    // Preset so that a lookup that leaves value alone fails the comparison, even on a miss, where
    // "!" is expected.
    value = "unchanged";
    return q.action ? file.get_obj_action(q.obj, q.prop, value)
                    : file.get_obj_property(q.obj, q.prop, value);
}

void expect_answers(const KethFile& file, const char* when)
{
    // Each round goes through the whole table, so 16 other questions come between two askings of
    // the same one.
    for (int round = 0; round < 3; ++round) {
        for (const Question& q : questions()) {
            std::string value;
            EXPECT_EQ(ask(file, q, value), q.found) << q.name << ", " << when;
            EXPECT_EQ(value, q.value) << q.name << ", " << when;
        }
    }
}

}  // namespace

TEST(GamefileAnswers, KeptAnswersMatchTheWalk)
{
    const KethFile file = load_text(answers_game);
    expect_answers(file, "traces off");
    {
        TraceCapture capture;
        expect_answers(file, "traces on");
    }
    expect_answers(file, "traces off again");
    // Copied after the questions were asked, so the copy must answer correctly whatever it takes
    // over from the original.
    const KethFile copy = file;
    expect_answers(copy, "a copy");
}

// A question already answered writes the same trace lines as one never asked.
TEST(GamefileAnswers, TracesAsWhenNeverAsked)
{
    const KethFile fresh = load_text(answers_game);
    const KethFile asked = load_text(answers_game);
    // Asked with no capture open, so answers first obtained without tracing must still produce the
    // full trace below.
    expect_answers(asked, "before tracing");
    for (const Question& q : questions()) {
        std::string walked;
        std::string kept;
        std::string fresh_trace;
        {
            TraceCapture capture;
            ask(fresh, q, walked);
            // Taken out as a string because the capture closes its temporary file at the end of
            // this scope.
            fresh_trace = capture.text();
        }
        TraceCapture capture;
        ask(asked, q, kept);
        EXPECT_EQ(capture.text(), fresh_trace) << q.name;
        EXPECT_EQ(kept, walked) << q.name;
    }
}

// The loader expands references while the block they name is still being read: what it
// was told then is not what the whole file says.
TEST(GamefileAnswers, LoadingKeepsNothing)
{
    const KethFile file = load_text("define game <g>\ntype <box>\nend define\n"
                                    "define type <box>\nproperties <size=2>\n"
                                    "properties <look=It is #game:size#.>\n"
                                    "properties <size=3>\nend define\n");
    std::string value;
    // When the look line is read, box holds only size=2, so the reference becomes 2 for good; the
    // later size=3 shows only in the next lookup.
    EXPECT_TRUE(file.get_obj_property("game", "look", value));
    EXPECT_EQ(value, "It is 2.");
    EXPECT_TRUE(file.get_obj_property("game", "size", value));
    EXPECT_EQ(value, "3");
}

// A file is only changed by hand in tests, and adding a block is how they change it.
TEST(GamefileAnswers, BlocksAddedForgetTheAnswers)
{
    KethFile file = load_text("define room <hall>\nend define\n");
    std::string value;
    // Asked before the change so that a miss could be kept; the same question must succeed
    // afterwards.
    EXPECT_FALSE(file.get_obj_property("hall", "dark", value));
    file.blocks[0].lines.push_back("properties <dark>");
    file.blocks.emplace_back();
    EXPECT_TRUE(file.get_obj_property("hall", "dark", value));
}

// A game may ask a new name every turn: what is kept stays within its bound.
TEST(GamefileAnswers, KeptAnswersStayBounded)
{
    FileAnswers answers;
    const std::string value(1000, 'v');
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "p" + std::to_string(i);
        // Each name is new, so nothing may be found yet; the 20000 values of 1000 characters come
        // to 20 million.
        ASSERT_EQ(answers.find(FileAnswers::Kind::property, "box", name, 1), nullptr);
        answers.keep(FileAnswers::Kind::property, "box", name, true, true, value);
        ASSERT_LE(answers.bytes(), FileAnswers::max_bytes);
    }
    const FileAnswers::Answer* last =
        answers.find(FileAnswers::Kind::property, "box", "p19999", 1);
    // The newest answer must survive whatever is dropped to stay within the bound.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->value, value);
    // The kind is part of the key: a kept property does not answer for an action of the same name.
    EXPECT_EQ(answers.find(FileAnswers::Kind::action, "box", "p19999", 1), nullptr);
    // The name alone is as long as the whole bound, so this entry cannot fit even in an empty
    // store.
    answers.keep(FileAnswers::Kind::property, "box", std::string(FileAnswers::max_bytes, 'x'),
                 true, false, "!");
    EXPECT_LE(answers.bytes(), FileAnswers::max_bytes);
}
