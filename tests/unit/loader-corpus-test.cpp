// loader-corpus-test.cpp: every real game of the shared corpus loads, and the compiled one
// matches its source.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gamefile-load.h"
#include "util/keth-error.h"
#include "util/keth-util.h"

namespace {

namespace fs = std::filesystem;

// Beside the repository, unless KETH_CORPUS names another folder.
const fs::path corpus_dir = [] {
    const char* chosen = std::getenv("KETH_CORPUS");
    return chosen && *chosen ? fs::path(chosen)
                             : fs::path(KETH_SOURCE_DIR) / ".." / "shared" / "corpus";
}();

// Files broken in themselves, by path below the corpus, with the start and the end of the
// message they fail with.
struct BrokenGame {
    const char* path;
    const char* message_start;
    const char* message_end;
};
constexpr BrokenGame broken_games[] = {
    // Two objects named "sign" (lines 24 and 206).
    {"KVonGit__zil-stuff/KOWW1.ASL",
     "Trying to register block of named <sign> of type <object> when there is already one, "
     "of type <object>", ""},
    // The procedure "fight" never closes its first "{".
    {"textadventures__archive/forum-posts/quest_377_p2547.asl", "Braces Unbalanced", ""},
};

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> corpus_games()
{
    std::vector<fs::path> games;
    for (const auto& entry : fs::recursive_directory_iterator(corpus_dir)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && ext != ".md" && ext != ".tsv")
            games.push_back(entry.path());
    }
    std::sort(games.begin(), games.end());
    return games;
}

const BrokenGame* expected_failure(const std::string& relative)
{
    for (const BrokenGame& b : broken_games) {
        if (relative == b.path)
            return &b;
    }
    return nullptr;
}

}  // namespace

TEST(LoaderCorpus, EveryGameLoads)
{
    if (!fs::is_directory(corpus_dir))
        GTEST_SKIP() << "no corpus at " << corpus_dir;
    unsigned loaded = 0;
    for (const fs::path& path : corpus_games()) {
        const std::string relative = fs::relative(path, corpus_dir).string();
        const BrokenGame* failure = expected_failure(relative);
        try {
            KethFile file = load_text(read_file(path));
            EXPECT_EQ(failure, nullptr) << relative << " loads but is listed as broken";
            ++loaded;
        } catch (const KethError& e) {
            if (!failure)
                ADD_FAILURE() << relative << ": " << e.what();
            else
                EXPECT_TRUE(starts_with(e.what(), failure->message_start) &&
                            ends_with(e.what(), failure->message_end))
                    << relative << ": " << e.what();
        }
    }
    EXPECT_GT(loaded, 150u);
}

TEST(LoaderCorpus, CompiledGameMatchesItsSource)
{
    const fs::path base = corpus_dir / "textadventures__archive" / "forumattachments";
    if (!fs::exists(base / "31" / "game.cas") || !fs::exists(base / "32" / "coco2.asl"))
        GTEST_SKIP() << "no compiled game in the corpus";
    const KethFile compiled = load_text(read_file(base / "31" / "game.cas"));
    const KethFile source = load_text(read_file(base / "32" / "coco2.asl"));

    for (const char* kind : {"room", "object", "text", "timer", "variable"}) {
        std::set<std::string> compiled_names;
        std::set<std::string> source_names;
        for (unsigned i = 0; i < compiled.block_count(kind); ++i)
            compiled_names.insert(compiled.block(kind, i).name);
        for (unsigned i = 0; i < source.block_count(kind); ++i)
            source_names.insert(source.block(kind, i).name);
        EXPECT_EQ(compiled_names, source_names) << kind;
    }
    EXPECT_EQ(compiled.obj_types, source.obj_types);
    // A text-like body (synonyms) and keyword lines (selections) read alike, but for the
    // indentation the source keeps and the trailing spaces of decoded lines.
    const auto trimmed_body = [](const KethBlock& block) {
        std::vector<std::string> lines;
        for (const std::string& line : block.lines)
            lines.push_back(trim(line));
        return lines;
    };
    for (const char* kind : {"synonyms", "selection"}) {
        ASSERT_EQ(compiled.block_count(kind), source.block_count(kind)) << kind;
        ASSERT_GT(source.block_count(kind), 0u) << kind;
        for (unsigned i = 0; i < source.block_count(kind); ++i) {
            EXPECT_EQ(trimmed_body(compiled.block(kind, i)), trimmed_body(source.block(kind, i)))
                << kind << " " << source.block(kind, i).name;
        }
    }
    // Both forms give rooms and objects the same descriptions. (Exits are not compared:
    // the compiler rewrites "south locked <...>" into a plain exit.)
    for (const auto& [name, kind] : source.obj_types) {
        for (const char* prop : {"look", "alias", "prefix", "displaytype", "article"}) {
            std::string from_source;
            std::string from_compiled;
            const bool in_source = source.get_obj_property(name, prop, from_source);
            EXPECT_EQ(compiled.get_obj_property(name, prop, from_compiled), in_source)
                << name << " " << prop;
            EXPECT_EQ(from_compiled, from_source) << name << " " << prop;
        }
    }
}
