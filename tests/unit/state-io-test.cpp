// state-io-test.cpp: the state dump text and the saved-state bytes, written out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/trace-capture.h"
#include "state/state-io.h"
#include "util/keth-error.h"

using namespace std::string_literals;

namespace {

// One record of every kind, and both shapes of multi-element and empty variables.
KethState sample_state()
{
    KethState state;
    state.location = "hall";
    state.props.emplace_back("lamp", "properties lit");
    state.objs.push_back({"lamp", "hall", true, false});
    state.exits.emplace_back("hall", "exit north <hall;yard>");
    state.timers.push_back({"tick", true, 3, 2});
    state.svars.push_back({{"a", "b"}, "name"});
    state.svars.push_back({{}, "e"});
    state.ivars.push_back({{7, -1}, "score"});
    return state;
}

std::string dump(const KethState& state)
{
    std::ostringstream out;
    out << state;
    return out.str();
}

std::string complemented(const std::string& bytes)
{
    std::string out;
    for (char c : bytes)
        out += static_cast<char>(0xFF - static_cast<unsigned char>(c));
    return out;
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh, empty folder for one test's files.
std::filesystem::path scratch_folder(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("keth-state-io-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

int entries_in(const std::filesystem::path& dir)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

// The body of sample_state(), field by field; "\0" ends every text, the two object flags
// are bare bytes (0 = set), and the empty variable's max() is -1 as an unsigned number.
const std::string sample_body =
    "hall\0"
    "1\0" "lamp\0" "properties lit\0"
    "1\0" "lamp\0" "\x00" "\x01" "hall\0"
    "1\0" "hall\0" "exit north <hall;yard>\0"
    "1\0" "tick\0" "0\0" "3\0" "2\0"
    "2\0" "name\0" "1\0" "a\0" "b\0" "e\0" "4294967295\0"
    "1\0" "score\0" "1\0" "7\0" "-1\0"s;

}  // namespace

TEST(StateDump, EmptyStateIsTheSevenHeaders)
{
    EXPECT_EQ(dump(KethState()),
              "location == \nprops: \nobjs:\nexits:\ntimers:\n"
              "string variables:\ninteger variables:\n");
}

TEST(StateDump, OneRecordOfEveryKind)
{
    EXPECT_EQ(dump(sample_state()),
              "location == hall\n"
              "props: \n"
              "    0: lamp, data == properties lit\n"
              "objs:\n"
              "    0: lamp, parent == hall, hidden\n"
              "exits:\n"
              "    0: hall: exit north <hall;yard>\n"
              "timers:\n"
              "    0: tick: running (2 // 3)\n"
              "string variables:\n"
              "    0: name: 0: <a>, 1: <b>\n"
              "    1: e: (empty)\n"
              "integer variables:\n"
              "    0: score: 0: 7, 1: -1\n");
}

TEST(StateDump, SingleElementsFlagsAndStoppedTimers)
{
    KethState state;
    state.objs.push_back({"game", "", false, true});
    state.objs.push_back({"hall", "", true, true});
    state.timers.push_back({"alarm", false, 10, 4});
    state.svars.push_back({{"x"}, "s"});
    state.ivars.push_back({{5}, "n"});
    state.ivars.push_back({{}, "m"});
    EXPECT_EQ(dump(state),
              "location == \n"
              "props: \n"
              "objs:\n"
              "    0: game, parent == , invisible\n"
              "    1: hall, parent == , hidden, invisible\n"
              "exits:\n"
              "timers:\n"
              "    0: alarm: not running (4 // 10)\n"
              "string variables:\n"
              "    0: s: <x>\n"
              "integer variables:\n"
              "    0: n: 5\n"
              "    1: m: (empty)\n");
}

TEST(StateWriter, PutAppendsTextsNumbersAndBareBytes)
{
    KethOutputStream out;
    out.put("ab"s).put('c').put(-12).put(4294967295u).put(7ul).put(""s);
    EXPECT_EQ(out.bytes(), "ab\0" "c" "-12\0" "4294967295\0" "7\0" "\0"s);
}

TEST(StateWriter, BodyOfOneRecordOfEveryKind)
{
    KethOutputStream out;
    write_state(out, sample_state());
    EXPECT_EQ(out.bytes(), sample_body);
}

TEST(StateWriter, StoppedTimerAndClearFlagsAreWrittenAsOnes)
{
    KethOutputStream out;
    write_record(out, TimerRecord{"t", false, 0, 0});
    write_record(out, ObjectRecord{"o", "", false, true});
    EXPECT_EQ(out.bytes(), "t\0" "1\0" "0\0" "0\0" "o\0" "\x01" "\x00" "\0"s);
}

TEST(StateWriter, SavedFileIsHeaderThenComplementedBody)
{
    std::filesystem::path dir = scratch_folder("save");
    std::filesystem::path file = dir / "game.sav";
    save_state("My Game", file.string(), sample_state());

    std::string bytes = read_file(file);
    EXPECT_EQ(bytes, "QUEST300\0" "My Game\0"s + complemented(sample_body));
    // The header keeps its zero bytes; every zero of the body turns into 255.
    EXPECT_EQ(bytes[8], '\0');
    EXPECT_EQ(bytes[16], '\0');
    EXPECT_EQ(static_cast<unsigned char>(bytes[17 + 4]), 0xFF);
    EXPECT_EQ(entries_in(dir), 1);
    std::filesystem::remove_all(dir);
}

TEST(StateWriter, SavingReplacesAnExistingFile)
{
    std::filesystem::path dir = scratch_folder("replace");
    std::filesystem::path file = dir / "game.sav";
    std::ofstream(file) << "an older and much longer save file than the new one";
    // A stray file under the first temporary name is left alone.
    std::ofstream(dir / "game.sav.tmp0") << "stray";

    save_state("", file.string(), KethState());
    EXPECT_EQ(read_file(file), "QUEST300\0\0"s + complemented("\0" "0\0" "0\0" "0\0" "0\0"
                                                             "0\0" "0\0"s));
    EXPECT_EQ(read_file(dir / "game.sav.tmp0"), "stray");
    EXPECT_EQ(entries_in(dir), 2);
    std::filesystem::remove_all(dir);
}

TEST(StateWriter, UnopenableFileRaisesAndLeavesNothingBehind)
{
    std::filesystem::path dir = scratch_folder("fail");
    struct Case {
        const char* name;
        std::filesystem::path target;
    };
    // A missing folder cannot take the temporary file; a folder cannot be replaced by one.
    std::filesystem::create_directory(dir / "taken");
    const Case cases[] = {
        {"missing folder", dir / "no-such-folder" / "game.sav"},
        {"folder in the way", dir / "taken"},
    };
    for (const Case& c : cases) {
        std::string filename = c.target.string();
        try {
            save_state("h", filename, sample_state());
            ADD_FAILURE() << c.name << ": no error";
        } catch (const KethError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to open \"" + filename + "\"") << c.name;
        }
    }
    EXPECT_EQ(entries_in(dir), 1) << "only the folder that was in the way";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "taken"));
    std::filesystem::remove_all(dir);
}

// Whether saving over file fails with the one error callers know.
bool save_is_refused(const std::filesystem::path& file)
{
    try {
        save_state("h", file.string(), sample_state());
    } catch (const KethError& e) {
        return std::string(e.what()) == "Unable to open \"" + file.string() + "\"";
    }
    return false;
}

// A file the player may not write is refused, not replaced behind its back by the rename
// (the folder lets anyone create and rename files).
TEST(StateWriter, ReadOnlyFileIsRefusedAndKept)
{
    std::filesystem::path dir = scratch_folder("readonly");
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    std::filesystem::path file = dir / "game.sav";
    std::ofstream(file) << "keep me";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    if (::geteuid() == 0) {
        // Root may write any file: the save is made by a child that has given root up.
        constexpr uid_t nobody = 65534;
        EXPECT_EXIT(
            {
                if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                    std::_Exit(2);
                std::_Exit(save_is_refused(file) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    } else {
        EXPECT_TRUE(save_is_refused(file));
    }
    EXPECT_EQ(read_file(file), "keep me");
    EXPECT_EQ(entries_in(dir), 1);
    std::filesystem::remove_all(dir);
}

// The closing line is a trace, never text on the player's screen.
TEST(StateWriter, DoneLineGoesToTheTrace)
{
    std::filesystem::path dir = scratch_folder("trace");
    TraceCapture traces;
    ::testing::internal::CaptureStdout();
    save_state("h", (dir / "game.sav").string(), KethState());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(traces.text(), "Done writing save game\n");
    EXPECT_EQ(out, "");
    std::filesystem::remove_all(dir);
}
