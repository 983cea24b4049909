// lookup-bench.cpp: whether a loop that names every object of a room stays linear.
//
// Usage: lookup-bench [repeats] [--write-game N FILE] [--corpus GAME]. A game with N objects
// of a type in the player's room runs "for each object in <hall> give <#quest.thing#>" once,
// for N = 1,500, 3,000 and 6,000: each pass looks the object up by name, moves it and leaves
// the room's object list to be told again. Goal: the time per object flat, the ratio of the
// largest game's to the smallest's near 1.
//
// With --corpus, a real game gets the N objects in its start room and such a give command;
// the player then looks, examines one of them, takes another, asks for the inventory and
// gives them all: the five commands a player's session would spend on a crowded room.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "bench/silent-interface.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

std::string make_game(int objects)
{
    std::string game =
        "define game <Lookups>\nasl-version <350>\nstart <hall>\n"
        "command <giveall> for each object in <hall> give <#quest.thing#>\n"
        "end define\n\n"
        "define type <thing>\nweight = 2\ncolour = grey\nprefix = a\nend define\n\n"
        "define room <hall>\n";
    for (int i = 0; i < objects; ++i) {
        game += "define object <o" + std::to_string(i) + ">\nalias <thing " +
                std::to_string(i) + ">\ntype <thing>\nend define\n";
    }
    game += "end define\n\ndefine room <yard>\nend define\n";
    return game;
}

// Microseconds per object of one give loop on a fresh game; -1 when it did not give them all.
double per_object_us(int objects)
{
    SilentInterface gi;
    gi.game = make_game(objects);
    keth_implementation engine(&gi);
    engine.set_game("lookups.asl");
    gi.diagnostics = 0;  // the game's own start-up complaints are not the loop's
    const auto start = std::chrono::steady_clock::now();
    engine.run_command("giveall");
    const std::chrono::duration<double, std::micro> took =
        std::chrono::steady_clock::now() - start;
    const std::string last = "o" + std::to_string(objects - 1);
    if (gi.diagnostics != 0 || engine.get_obj_parent(last) != "inventory")
        return -1;
    return took.count() / objects;
}

bool starts_with_any_case(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

std::string_view without_indent(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

// The real game with `objects` objects in its start room and a command that gives them all;
// empty when the game names no start room or does not define it.
std::string crowded_game(const std::string& game, int objects)
{
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < game.size();) {
        const std::size_t end = std::min(game.find('\n', at), game.size());
        lines.push_back(std::string_view(game).substr(at, end - at));
        at = end + 1;
    }
    std::string room;
    for (std::string_view line : lines) {
        line = without_indent(line);
        if (starts_with_any_case(line, "start <") && line.find('>') != std::string_view::npos) {
            room = std::string(line.substr(7, line.find('>') - 7));
            break;
        }
    }
    std::string out;
    bool placed = false;
    bool commanded = false;
    for (std::string_view line : lines) {
        out.append(line);
        out += '\n';
        const std::string_view text = without_indent(line);
        if (!commanded && starts_with_any_case(text, "define game ")) {
            out += "command <giveall> for each object in <" + room +
                   "> give <#quest.thing#>\n";
            commanded = true;
        } else if (!placed && !room.empty() &&
                   starts_with_any_case(text, "define room <" + room + ">")) {
            for (int i = 0; i < objects; ++i)
                out += "define object <bench item " + std::to_string(i) +
                       ">\ntake\nend define\n";
            placed = true;
        }
    }
    return placed && commanded ? out : std::string();
}

// Milliseconds of each of the five commands on a fresh copy of the crowded game.
std::vector<double> five_commands_ms(const std::string& game, int objects)
{
    SilentInterface gi;
    gi.game = game;
    keth_implementation engine(&gi);
    engine.set_game("crowded.asl");
    const std::string middle = "bench item " + std::to_string(objects / 2);
    const std::string last = "bench item " + std::to_string(objects - 1);
    std::vector<double> took;
    for (const std::string& command : {std::string("look"), "examine " + middle,
                                       "take " + last, std::string("inventory"),
                                       std::string("giveall")}) {
        const auto start = std::chrono::steady_clock::now();
        engine.run_command(command);
        const std::chrono::duration<double, std::milli> ms =
            std::chrono::steady_clock::now() - start;
        took.push_back(ms.count());
    }
    return took;
}

std::string read_file(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int corpus_run(const std::string& game, const char* path, int repeats)
{
    const char* const names[] = {"look", "examine", "take", "inventory", "giveall"};
    std::vector<double> per_object;
    for (int objects : {1500, 3000, 6000}) {
        const std::string crowded = crowded_game(game, objects);
        if (crowded.empty()) {
            std::fprintf(stderr, "lookup-bench: %s names no start room it defines\n", path);
            return 1;
        }
        std::vector<std::vector<double>> runs;
        for (int r = 0; r < repeats; ++r)
            runs.push_back(five_commands_ms(crowded, objects));
        std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
            return std::accumulate(a.begin(), a.end(), 0.0) <
                   std::accumulate(b.begin(), b.end(), 0.0);
        });
        const std::vector<double>& median = runs[runs.size() / 2];
        const double all = std::accumulate(median.begin(), median.end(), 0.0);
        std::printf("%d extra objects: five commands %.1f ms (", objects, all);
        for (std::size_t i = 0; i < median.size(); ++i)
            std::printf("%s%s %.1f", i ? ", " : "", names[i], median[i]);
        std::printf("), %.2f us per object (median of %d)\n", all * 1000.0 / objects, repeats);
        per_object.push_back(all / objects);
    }
    std::printf("goal 5, five commands in a real game's crowded room: per object at 6000 / at "
                "1500: ratio %.2f (linear: near 1)\n",
                per_object.front() > 0 ? per_object.back() / per_object.front() : 0.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = 3;
    const char* corpus = nullptr;
    int write_objects = 0;
    const char* write_to = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--corpus") == 0 && i + 1 < argc) {
            corpus = argv[++i];
        } else if (std::strcmp(argv[i], "--write-game") == 0 && i + 2 < argc) {
            write_objects = std::atoi(argv[++i]);
            write_to = argv[++i];
        } else {
            repeats = std::max(1, std::atoi(argv[i]));
        }
    }
    std::string game;
    if (corpus) {
        game = read_file(corpus);
        if (game.empty()) {
            std::fprintf(stderr, "lookup-bench: cannot read %s\n", corpus);
            return 1;
        }
    }
    // The game a run would play, for an author to try by hand.
    if (write_to) {
        std::ofstream(write_to, std::ios::binary)
            << (corpus ? crowded_game(game, write_objects) : make_game(write_objects));
        return 0;
    }
    set_trace_stream(nullptr);
    if (corpus)
        return corpus_run(game, corpus, repeats);

    const int sizes[] = {1500, 3000, 6000};
    std::vector<double> medians;
    for (int objects : sizes) {
        std::vector<double> runs;
        for (int r = 0; r < repeats; ++r)
            runs.push_back(per_object_us(objects));
        std::sort(runs.begin(), runs.end());
        if (runs.front() < 0) {
            std::printf("%d objects: the loop did not give every object\n", objects);
            return 1;
        }
        medians.push_back(runs[runs.size() / 2]);
        std::printf("%d objects: %.2f us per object, %.1f ms in all (median of %d)\n", objects,
                    medians.back(), medians.back() * objects / 1000.0, repeats);
    }
    std::printf("goal 5, give over a room's objects: per object at 6000 / at 1500: ratio %.2f "
                "(linear: near 1)\n",
                medians.front() > 0 ? medians.back() / medians.front() : 0.0);
    return 0;
}
