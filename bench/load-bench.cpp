// load-bench.cpp: load time per megabyte of generated games of 1 to 8 MB, against a plain split.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "gamefile/readfile.h"
#include "interface/keth-interface.h"

namespace {

// Serves one text from memory and shows nothing.
class MemoryInterface : public KethInterface {
public:
    explicit MemoryInterface(const std::string& text) : text_(text) {}

    int print_normal(const std::string&) override { return 0; }
    int print_newline() override { return 0; }
    std::string get_file(const std::string&) override { return text_; }
    int set_foreground(const std::string&) override { return 0; }
    int set_background(const std::string&) override { return 0; }
    unsigned make_choice(const std::string&, const std::vector<std::string>&) override
    {
        return 0;
    }

private:
    const std::string& text_;
};

// One room with three objects: braced scripts, shorthand lines and static references to
// earlier objects and to the game's variables.
void append_room(std::string& game, unsigned n)
{
    const std::string r = std::to_string(n);
    const std::string prev = std::to_string(n == 0 ? 0 : n - 1);
    game += "define room <room" + r + ">\n";
    game += "    alias <Room number " + r + ">\n";
    game += "    look <A plain room, the " + r + "th of its kind. ' not a comment>\n";
    game += "    north <room" + prev + ">\n";
    game += "    south msg <The way south is blocked.> ' a comment\n";
    game += "    description {\n";
    game += "        if ( %score% > 10 ) and (#name# = Bob) then {\n";
    game += "            msg <You are in room " + r + ".>\n";
    game += "        }\n";
    game += "        else msg <Somewhere.>\n";
    game += "    }\n";
    for (unsigned k = 0; k < 3; ++k) {
        const std::string o = "obj" + r + "_" + std::to_string(k);
        const std::string earlier =
            k == 0 ? "obj" + prev + "_2" : "obj" + r + "_" + std::to_string(k - 1);
        game += "    define object <" + o + ">\n";
        game += "        alias <thing " + r + " " + std::to_string(k) + ">\n";
        game += "        type <thing>\n";
        game += "        properties <weight=" + std::to_string(k + 1) + "; heavy; "
                "owner=#name#; points=%score%; near=#" + earlier + ":alias#>\n";
        game += "        take msg <Taken.>\n";
        game += "        use on <" + earlier + "> {\n";
        game += "            if (a = b) then {\n";
        game += "                msg <Click.>\n";
        game += "            } else {\n";
        game += "                msg <Clack.>\n";
        game += "            }\n";
        game += "        }\n";
        game += "        examine <An ordinary thing.>\n";
        game += "    end define\n";
    }
    game += "end define\n\n";
}

std::string make_game(std::size_t bytes)
{
    std::string game = "define game <Bench>\n    start <room0>\n"
                       "    define variable <score>\n        type numeric\n"
                       "        value <12>\n    end define\n"
                       "    define variable <name>\n        type string\n"
                       "        value <Bob>\n    end define\n"
                       "end define\n\n"
                       "define type <thing>\n    size = 3\n    colour = grey\nend define\n\n"
                       "define text <intro>\nWelcome ' to {the} bench.\nend define\n\n";
    for (unsigned n = 0; game.size() < bytes; ++n)
        append_room(game, n);
    return game;
}

template <class Work>
double best_seconds(unsigned runs, Work work)
{
    double best = 1e30;
    for (unsigned i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace

// Sizes in MB may be given on the command line; the default is 1, 2, 4 and 8.
int main(int argc, char** argv)
{
    std::vector<unsigned> sizes = {1, 2, 4, 8};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(static_cast<unsigned>(std::max(1, std::atoi(argv[i]))));
    }
    std::printf("%6s %10s %12s %12s %8s\n", "MB", "blocks", "load ms/MB", "split ms/MB",
                "ratio");
    for (unsigned mb : sizes) {
        const std::string game = make_game(std::size_t(mb) << 20);
        const double megabytes = double(game.size()) / double(1u << 20);
        MemoryInterface gi(game);
        std::size_t blocks = 0;
        const double load = best_seconds(3, [&] {
            blocks = load_game_file(&gi, "bench.asl").blocks.size();
        });
        std::size_t lines = 0;
        const double split = best_seconds(3, [&] {
            const std::string text = gi.get_file("bench.asl");
            lines = split_lines(text).size();
        });
        std::printf("%6.2f %10zu %12.1f %12.2f %8.1f\n", megabytes, blocks,
                    1000.0 * load / megabytes, 1000.0 * split / megabytes, load / split);
        if (lines == 0)
            return 1;
    }
    return 0;
}
