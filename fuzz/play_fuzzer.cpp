// play_fuzzer.cpp: loads an arbitrary game and plays arbitrary lines through the runner.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz-interface.h"
#include "runner/keth-impl.h"

namespace {

// Input layout: the game file, a line "%%", the typed lines, a line "%%", the answers for
// menus and the enter statement. Missing parts are empty.
const std::string separator = "\n%%\n";

// Enough for any real turn; a game's own endless loop ends there instead of hanging.
constexpr long long statements_per_call = 20000;

void split_input(const std::string& input, std::string& game, std::string& typed,
                 std::string& answers)
{
    std::size_t first = input.find(separator);
    game = input.substr(0, first);
    if (first == std::string::npos)
        return;
    std::size_t rest = first + separator.size();
    std::size_t second = input.find(separator, rest);
    typed = input.substr(rest, second == std::string::npos ? std::string::npos : second - rest);
    if (second != std::string::npos)
        answers = input.substr(second + separator.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string game, typed, answers;
    split_input(input, game, typed, answers);

    FuzzInterface gi;
    gi.file_text = game;
    gi.answers = fuzz_split_lines(answers);
    keth_implementation engine(&gi);
    engine.quit_hook = [] {};

    engine.statement_budget = statements_per_call;
    engine.set_game("fuzz.asl");
    unsigned count = 0;
    for (const std::string& line : fuzz_split_lines(typed)) {
        if (++count > 64)
            break;
        engine.statement_budget = statements_per_call;
        engine.run_command(line);
        if (count % 3 == 0) {
            engine.statement_budget = statements_per_call;
            engine.tick_timers();
        }
    }
    return 0;
}
