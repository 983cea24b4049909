// shared-text-test.cpp: the objects of a room hold its name once between them, in the file,
// the initial state, after moves, through the undo history and after a saved state is read
// back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/record-lookup.h"
#include "state/state-io.h"
#include "state/state-read.h"
#include "support/engine-fixture.h"

namespace {

// The distinct texts that the objects named o1 to o4 hold as their parent.
std::size_t parent_texts(const KethState& state)
{
    std::set<const void*> texts;
    for (const ObjectRecord& record : state.objs)
        if (record.name.size() == 2 && record.name[0] == 'o')
            texts.insert(record.parent.storage());
    return texts.size();
}

const char* const blocks = "define room <a long hall>\n"
                           "define object <o1>\nend define\ndefine object <o2>\nend define\n"
                           "define object <o3>\nend define\ndefine object <o4>\nend define\n"
                           "end define\n\n"
                           "define room <the cellar under it>\nend define\n";

}  // namespace

TEST(SharedText, ObjectsOfARoomShareItsName)
{
    EngineFixture fx;
    fx.start_game(fixture_game("", blocks));
    KethState& state = fx.engine->state;
    EXPECT_EQ(parent_texts(state), 1u);

    // Moved one after another, they share the new room's name too, and the copy that the
    // undo history keeps shares it with the state.
    for (const char* name : {"o1", "o2", "o3", "o4"})
        fx.engine->move(name, "the cellar under it");
    EXPECT_EQ(parent_texts(state), 1u);
    EXPECT_EQ(find_record(std::as_const(state.objs), "o3", false)->parent, "the cellar under it");
    const KethState copy = state;
    EXPECT_EQ(find_record(copy.objs, "o1", false)->parent.storage(),
              find_record(std::as_const(state.objs), "o4", false)->parent.storage());

    // A saved state read back holds each parent once as well, and reads as it was written.
    fx.engine->move("o2", "a long hall");
    KethOutputStream out;
    write_state(out, state);
    const std::string bytes = out.bytes();
    KethInputStream in(bytes);
    KethState read;
    read_state(in, read);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(parent_texts(read), 2u);
    KethOutputStream again;
    write_state(again, read);
    EXPECT_EQ(again.bytes(), bytes);
}

// The loaded file names each object's room too: one text for all the room's objects.
TEST(SharedText, ObjectBlocksOfARoomShareItsName)
{
    EngineFixture fx;
    fx.start_game(fixture_game("", blocks));
    std::set<const void*> texts;
    for (const char* name : {"o1", "o2", "o3", "o4"}) {
        const KethBlock* block = fx.engine->gf.find_by_name("object", name);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->parent, "<a long hall>");
        texts.insert(block->parent.storage());
    }
    EXPECT_EQ(texts.size(), 1u);
}

// Objects that are not beside each other share the name of the place they are moved to, and
// a move to where an object already is keeps its text; the table of places stays bounded.
TEST(SharedText, ObjectsMovedApartShareTheirPlace)
{
    EngineFixture fx;
    fx.start_game(fixture_game("", blocks));
    KethState& state = fx.engine->state;
    const auto parent_of = [&](const char* name) {
        return find_record(std::as_const(state.objs), name, false)->parent.storage();
    };
    fx.engine->move("o1", "the cellar under it");
    fx.engine->move("o4", "the cellar under it");
    EXPECT_EQ(parent_of("o1"), parent_of("o4"));
    const void* before = parent_of("o1");
    fx.engine->move("o1", "the cellar under it");
    EXPECT_EQ(parent_of("o1"), before);

    for (int i = 0; i < 5000; ++i)
        fx.engine->move("o2", "nowhere " + std::to_string(i));
    EXPECT_LE(fx.engine->place_texts.size(), 4096u);
    EXPECT_EQ(find_record(std::as_const(state.objs), "o2", false)->parent, "nowhere 4999");
}
