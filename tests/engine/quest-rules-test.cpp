// quest-rules-test.cpp: each rule that --quest-rules switches, played under both rule sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"

namespace {

// Plays small games from start to finish and compares everything the player reads with the text
// expected under each rule set. A row of the table supplies the game and its commands; play builds
// a new engine for it, sets the rules, starts the game and joins the replies, and the
// parameterised test does this once per rule set. Nothing is carried from one run to the next.
// Timers print without a typed command, so they have their own helper, which records each tick
// separately. In both helpers the rule set is chosen before the game starts, because starting
// already depends on it.
struct RulesCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    // May be empty when the case needs only rooms and objects.
    const char* game_lines;  // extra lines of the game block
    const char* blocks;      // the room "room" and whatever else the case needs
    // May be empty too: then only the text printed at the start is compared, as for the start
    // room's script.
    std::vector<const char*> commands;
    const char* keth_rules;  // what the player reads, from the start on, under each rule set
    const char* quest;
};

// What the player reads from the start of the game through the last command, without the
// echo of each command.
std::string play(const RulesCase& c, bool quest_rules)
{
    EngineFixture f;
    // Has to come before start_game. StartRoomScriptRuns differs in the opening text itself, so
    // setting the rules later would miss it.
    f.quest_rules = quest_rules;
    f.start_game(fixture_game(c.game_lines, c.blocks), true);
    // The opening text is taken before the loop, whose first step clears it.
    std::string text = f.gi.printed();
    for (const char* command : c.commands) {
        f.gi.clear();
        f.engine->run_command(command);
        std::string reply = f.gi.printed();
        const std::string echo = "\n> " + std::string(command) + "\n";
        // Removes the echo only from the very front. A reply that is shorter or begins otherwise
        // stays whole and makes the comparison fail, so a missing or altered echo does not slip
        // by.
        if (reply.compare(0, echo.size(), echo) == 0)
            reply.erase(0, echo.size());
        text += reply;
    }
    return text;
}

// The two last texts of a row must differ only where the rule does. In ForIncludesItsEnd, counting
// from 1 to 3 prints 1 and 2 under Keth's rules and 1, 2 and 3 under Quest's. In
// IncAndDecCreateFromZero, Keth counts an unknown variable from -32767, so inc gives -32766 and
// dec by 2 gives -32769, while Quest counts from 0 and gives 1 and -2. The variable "kept" exists
// and goes from 5 to 7 under both, which shows that only creation is affected.
const RulesCase rules_cases[] = {
    {"ExistsMeansShown",
     "command <probe> if exists <key> then msg <yes> else msg <no>\n"
     "command <reveal> show <key>\n"
     "command <conceal> hide <key>",
     "define room <room>\n"
     "description msg <Room.>\n"
     "define object <key>\n"
     "hidden\n"
     "end define\n"
     "end define\n",
     {"probe", "reveal", "probe", "conceal", "probe"},
     "Room.\nyes\nyes\nyes\n",
     "Room.\nno\nyes\nno\n"},
    {"NamesIgnoreCase",
     "command <probe> {\n"
     "set numeric <Gold; 7>\n"
     "msg <gold=%gold%>\n"
     "do <Greet>\n"
     "msg <[$Twice$]>\n"
     "flag on <Lit>\n"
     "if flag <lit> then msg <lit> else msg <unlit>\n"
     "if got <KEY> then msg <carried> else msg <not carried>\n"
     "goto <gridroom>\n"
     "}\n"
     "command <check> if here <key> then msg <key here> else msg <no key>",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n"
     "define room <GridRoom>\n"
     "description msg <Grid.>\n"
     "define object <Key>\n"
     "end define\n"
     "end define\n"
     "define variable <gold>\n"
     "type numeric\n"
     "value <0>\n"
     "end define\n"
     "define procedure <greet>\n"
     "msg <Hello.>\n"
     "end define\n"
     "define function <twice>\n"
     "return <two>\n"
     "end define\n",
     {"probe", "check"},
     "Room.\ngold=0\n[]\nunlit\nnot carried\nYou are in gridroom\nno key\n",
     "Room.\ngold=7\nHello.\n[two]\nlit\nnot carried\nGrid.\nkey here\n"},
    {"StartRoomScriptRuns", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "script msg <The door slams behind you.>\n"
     "end define\n",
     {},
     "Room.\n",
     "Room.\nThe door slams behind you.\n"},
    {"RoomShownBeforeItsScript", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "north <hall>\n"
     "end define\n"
     "define room <hall>\n"
     "description msg <Hall.>\n"
     "script msg <Press enter to end the game.>\n"
     "end define\n",
     {"north"},
     "Room.\nPress enter to end the game.\nHall.\n",
     "Room.\nHall.\nPress enter to end the game.\n"},
    {"ForIncludesItsEnd",
     "command <count> for <i; 1; 3> msg <up %i%>\n"
     "command <down> for <i; 3; 1; -1> msg <down %i%>\n"
     "command <none> for <i; 2; 1> msg <never %i%>",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n",
     {"count", "down", "none"},
     "Room.\nup 1\nup 2\n",
     "Room.\nup 1\nup 2\nup 3\ndown 3\ndown 2\ndown 1\n"},
    {"TextPositionsCountFromOne",
     "command <find> msg <$instr(Potato to go; to)$ $instr(6; Potato to go; to)$ "
     "$instr(Potato; z)$ $instr(0; Potato; P)$>\n"
     "command <cut> msg <[$mid(abcdef; 2; 3)$] [$mid(abcdef; 3)$] [$mid(abcdef; 9)$]>\n"
     "command <args> msg <[$pick(one; two)$]>",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n"
     "define function <pick>\n"
     "return <$parameter(1)$,$parameter(0)$>\n"
     "end define\n",
     {"find", "cut", "args"},
     "Room.\n4 7 -1 0\n[cde] [] []\n[two,one]\n",
     "Room.\n5 8 0 1\n[bcd] [cdef] []\n[one,]\n"},
    {"NumbersAreSigned",
     "command <neg> {\n"
     "set numeric <n; -3>\n"
     "set numeric <m; %n% + 5>\n"
     "set numeric <p; +1>\n"
     "if ( %n% < 0 ) then msg <below> else msg <not below>\n"
     "msg <%n% %m% %p%>\n"
     "}",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n"
     "define variable <n>\n"
     "type numeric\n"
     "value <0>\n"
     "end define\n"
     "define variable <m>\n"
     "type numeric\n"
     "value <0>\n"
     "end define\n"
     "define variable <p>\n"
     "type numeric\n"
     "value <0>\n"
     "end define\n",
     {"neg"},
     "Room.\nnot below\n0 5 0\n",
     "Room.\nbelow\n-3 2 1\n"},
    {"IncAndDecCreateFromZero",
     "command <bump> {\n"
     "inc <fresh>\n"
     "dec <other; 2>\n"
     "inc <kept; 2>\n"
     "msg <%fresh% %other% %kept%>\n"
     "}",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n"
     "define variable <kept>\n"
     "type numeric\n"
     "value <5>\n"
     "end define\n",
     {"bump"},
     "Room.\n-32766 -32769 7\n",
     "Room.\n1 -2 7\n"},
    {"SpeakTextIsPrinted", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "define object <bob>\n"
     "speak <Hello; nice to see you.>\n"
     "gender <he>\n"
     "end define\n"
     "define object <rock>\n"
     "end define\n"
     "end define\n",
     {"speak to bob", "talk to rock"},
     "Room.\nHe says nothing.\nIt says nothing.\n",
     "Room.\nHello; nice to see you.\nIt says nothing.\n"},
    {"SemicolonInATextTag", "command <props> msg <#card:colour# #card:weight#>",
     "define room <room>\n"
     "description msg <Room.>\n"
     "define object <card>\n"
     "look <A game of cards; a dull one.>\n"
     "examine <Aces; kings.>\n"
     "properties <colour=red; weight=2>\n"
     "end define\n"
     "end define\n",
     {"look at card", "x card", "props"},
     "Room.\nA game of cards\nAces\nred 2\n",
     "Room.\nA game of cards; a dull one.\nAces; kings.\nred 2\n"},
    {"DefaultRoomDescription", "",
     "define room <room>\n"
     "alias <Hall>\n"
     "north <dark>\n"
     "east <plain>\n"
     "end define\n"
     "define room <dark>\n"
     "alias <total darkness>\n"
     "south <room>\n"
     "end define\n"
     "define room <plain>\n"
     "alias <Cell>\n"
     "indescription <You are standing in a short:>\n"
     "west <lone>\n"
     "end define\n"
     "define room <lone>\n"
     "indescription <Nowhere you know.>\n"
     "east <bare>\n"
     "end define\n"
     "define room <bare>\n"
     "alias <Great Job!>\n"
     "indescription <:>\n"
     "end define\n",
     {"north", "south", "east", "west", "east"},
     "You are in Hall\nYou can go north or east.\n"
     "You are in total darkness\nYou can go south.\n"
     "You are in Hall\nYou can go north or east.\n"
     "You are standing in a short: Cell\nYou can go west.\n"
     "Nowhere you know. lone\nYou can go east.\n"
     ": Great Job!\n",
     "You are in Hall.\nYou can go north or east.\n"
     "You are in total darkness.\nYou can go south.\n"
     "You are in Hall.\nYou can go north or east.\n"
     "You are standing in a short Cell.\nYou can go west.\n"
     "Nowhere you know.\nYou can go east.\n"
     "Great Job!.\n"},
    {"UnknownThingIsBadthing", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n",
     {"take ghost"},
     "Room.\nYou don't see any ghost.\n",
     "Room.\nI can't see that here.\n"},
    {"BadthingAsTheGameWroteIt", "error <badthing; No such thing here.>",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n",
     {"examine ghost"},
     "Room.\nYou don't see any ghost.\n",
     "Room.\nNo such thing here.\n"},
    {"TheBeforeANameIsIgnored", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "define object <fork>\n"
     "take\n"
     "end define\n"
     "define object <statue>\n"
     "alias <the statue>\n"
     "look <Grey.>\n"
     "end define\n"
     "end define\n",
     {"take the fork", "look at the statue", "look at statue"},
     "Room.\nYou don't see any the fork.\nGrey.\nYou don't see any statue.\n",
     "Room.\nYou pick it up.\nGrey.\nI can't see that here.\n"},
    {"UseOnAnythingNamesTheOther", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "define object <wand>\n"
     "take\n"
     "use on anything msg <Zap: [#quest.use.object.name#].>\n"
     "end define\n"
     "define object <door>\n"
     "end define\n"
     "end define\n",
     {"take wand", "use wand on door"},
     "Room.\nYou pick it up.\nZap: [].\n",
     "Room.\nYou pick it up.\nZap: [door].\n"},
    {"LIsLook", "",
     "define room <room>\n"
     "description msg <Room.>\n"
     "end define\n",
     {"l"},
     "Room.\nI don't understand your command. Type HELP for a list of valid commands.\n",
     "Room.\nRoom.\n"},
    {"HereCountsInvisibleNotHidden",
     "command <probe> {\n"
     "if here <twigs> then msg <twigs here> else msg <no twigs>\n"
     "if here <coin> then msg <coin here> else msg <no coin>\n"
     "}",
     "define room <room>\n"
     "description msg <Room.>\n"
     "define object <twigs>\n"
     "invisible\n"
     "end define\n"
     "define object <coin>\n"
     "hidden\n"
     "end define\n"
     "end define\n",
     {"probe"},
     "Room.\nno twigs\ncoin here\n",
     "Room.\ntwigs here\nno coin\n"},
};

// Adds nothing to the base class; it exists so that the test and the table can be tied together by
// its name.
class QuestRules : public ::testing::TestWithParam<RulesCase> {};

}  // namespace

TEST_P(QuestRules, EachRuleSetPlaysItsOwnWay)
{
    // A reference is enough, as the parameter outlives the test body.
    const RulesCase& c = GetParam();
    // Keth's positions count from zero: in "Potato to go" the first "to" is at 4, the next one
    // from 6 on is at 7, and a miss gives -1.
    EXPECT_EQ(play(c, false), c.keth_rules);
    // Quest's count from one, so the same searches give 5 and 8, and a miss gives 0. Both runs use
    // EXPECT_EQ, so one failure does not hide the result of the other.
    EXPECT_EQ(play(c, true), c.quest);
}

// One test is made for each row, so a new rule needs only a new row. The function below replaces
// the default numbering with the row's name, which keeps a test's name the same when rows are
// moved.
INSTANTIATE_TEST_SUITE_P(Rules, QuestRules, ::testing::ValuesIn(rules_cases),
                         [](const ::testing::TestParamInfo<RulesCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// The bell has an ordinary interval. The drip has interval 0 and counts its own runs, switching
// itself off from inside its action at the second one, so a timer that is rearmed after its action
// would keep dripping.
const char* const timer_blocks =
    "define room <room>\n"
    "end define\n"
    "define timer <bell>\n"
    "interval <3>\n"
    "enabled\n"
    "action msg <bell>\n"
    "end define\n"
    "define timer <drip>\n"
    "interval <0>\n"
    "enabled\n"
    "action {\n"
    "msg <drip>\n"
    "inc <drips>\n"
    "if ( %drips% = 2 ) then timeroff <drip>\n"
    "}\n"
    "end define\n"
    "define variable <drips>\n"
    "type numeric\n"
    "value <0>\n"
    "end define\n";

// What each of count ticks printed, ticks joined by "|".
std::string tick(bool quest_rules, int count)
{
    EngineFixture f;
    // As in play, the rules are set before the game and its timers start.
    f.quest_rules = quest_rules;
    f.start_game(fixture_game("", timer_blocks));
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Clearing before every tick also drops the opening text, so the result holds timer output
        // alone.
        f.gi.clear();
        f.engine->tick_timers();
        // A silent tick adds only its bar. The number of bars before a word therefore tells its
        // tick: three bars mean the fourth.
        out += (i ? "|" : "") + f.gi.printed();
    }
    return out;
}

}  // namespace

// Quest's timers repeat every interval ticks until switched off, from inside their action too.
TEST(QuestRulesTimers, RepeatEveryIntervalTicks)
{
    // Under Keth's rules the drip prints at tick 1 and not again within the seven, so its count
    // stays at 1 and its timeroff is not reached. The bell, with interval 3, prints at tick 4.
    EXPECT_EQ(tick(false, 7), "drip\n|||bell\n|||");
    // Under Quest's rules the drip prints at ticks 1 and 2, and its second run ends it. The bell
    // prints at ticks 3 and 6, exactly every third tick.
    EXPECT_EQ(tick(true, 7), "drip\n|drip\n|bell\n|||bell\n|");
}
