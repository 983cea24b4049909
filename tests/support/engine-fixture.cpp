// engine-fixture.cpp: starting engines on in-memory games for the engine tests.
#include "support/engine-fixture.h"

#include "gamefile/readfile.h"

// Puts a game text into the recording interface's files and builds a new engine that reads it from
// there. start_game goes through set_game as real play does, while load_game fills gf and state
// directly and prints no intro.
void EngineFixture::start_game(const std::string& source, bool keep_start)
{
    gi.files[fixture_game_name] = source;
    engine = std::make_unique<keth_implementation>(&gi);
    engine->settings.quest_rules = quest_rules;
    engine->set_game(fixture_game_name);
    if (!keep_start)
        gi.clear();
}

void EngineFixture::load_game(const std::string& source)
{
    gi.files[fixture_game_name] = source;
    engine = std::make_unique<keth_implementation>(&gi);
    engine->settings.quest_rules = quest_rules;
    engine->gf = load_game_file(&gi, fixture_game_name, {}, quest_rules);
    // The state is built from gf, so the file must be loaded first.
    engine->state = KethState(&gi, engine->gf);
    engine->state.running = true;
    // Drops the calls recorded while loading, including loader diagnostics, so a test sees just
    // its own.
    gi.clear();
}

std::string fixture_game(const std::string& game_lines, const std::string& blocks)
{
    return fixture_game_at("350", game_lines, blocks);
}

std::string fixture_game_at(const std::string& version, const std::string& game_lines,
                            const std::string& blocks)
{
    // The block starts in "room", so the caller's blocks must define a room of that name.
    return "define game <Fixture>\n"
           "asl-version <" + version + ">\n"
           "start <room>\n" +
           game_lines +
           "\nend define\n\n" +
           blocks + "\n";
}
