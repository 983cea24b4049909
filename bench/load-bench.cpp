// load-bench.cpp: loading generated games of 1 to 8 MB, stage by stage, against a plain read
// and split of the same bytes, and the heap loading takes at its peak against the file's size.
//
// Usage: load-bench [MB...]. Times are processor times. Goals: the load of each size within 8
// times the split, flat per MB from 1 to 8 MB, and a peak within 8 times the file; the same
// for a properties line of 20 million empty items (20 MB), a file that once took 90 bytes per
// byte.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/silent-interface.h"
#include "gamefile/readfile.h"
#include "runner/keth-runner.h"

// The bench counts the bytes its heap blocks take, as malloc reports their sizes, so that the
// peak of one load can be read without asking the operating system.
namespace {

// Counting costs time of its own, so the timed loads run with it off. Blocks allocated while
// it is off must not be freed while it is on: every counted load frees what it allocated.
bool heap_counting = false;
std::size_t heap_live = 0;
std::size_t heap_peak = 0;

void* counted_alloc(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (heap_counting) {
        heap_live += malloc_usable_size(p);
        heap_peak = std::max(heap_peak, heap_live);
    }
    return p;
}

void counted_free(void* p) noexcept
{
    if (!p)
        return;
    if (heap_counting)
        heap_live -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted_alloc(size); }
void* operator new[](std::size_t size) { return counted_alloc(size); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, std::size_t) noexcept { counted_free(p); }
void operator delete[](void* p, std::size_t) noexcept { counted_free(p); }

namespace {

// The processor time of this thread, the kernel's work for it included: on a shared machine,
// the time spent waiting for a processor is nobody's cost here, and it swamps the figures.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;

    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(rep(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
    }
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

// One object whose properties line is items empty items.
std::string make_empty_items_game(std::size_t items)
{
    std::string game = "define game <Empty items>\n    start <hall>\nend define\n\n"
                       "define room <hall>\n    define object <box>\n        properties <";
    game.append(items, ';');
    game += ">\n    end define\nend define\n";
    return game;
}

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The stages of loading in the order they end, each with its best time over the runs and the
// peak of the heap while it ran.
struct Stage {
    std::string name;
    double seconds = 1e30;
    std::size_t peak = 0;
};

struct StageTimes {
    std::vector<Stage> best;

    void add(std::string_view stage, double took, std::size_t peak)
    {
        for (Stage& s : best) {
            if (s.name == stage) {
                s.seconds = std::min(s.seconds, took);
                s.peak = std::max(s.peak, peak);
                return;
            }
        }
        best.push_back({std::string(stage), took, peak});
    }
};

struct LoadFigures {
    double megabytes = 0;
    std::size_t blocks = 0;
    double load = 1e30;   // reading to the last block, best of the runs
    double free = 1e30;   // giving the loaded file back
    double split = 1e30;  // the plain read and split
    double start = 0;     // the engine's start of the game, its loading not counted
    double peak_ratio = 0;
    double held_ratio = 0;  // what the loaded file keeps

    StageTimes stages;
};

LoadFigures measure(const std::string& game, unsigned runs, bool start_too)
{
    LoadFigures fig;
    fig.megabytes = double(game.size()) / double(1u << 20);
    SilentInterface gi;
    gi.game = game;
    // The last run counts the heap, each stage's peak and what the loaded file holds.
    for (unsigned run = 0; run <= runs; ++run) {
        const bool counted = run == runs;
        heap_counting = counted;
        heap_live = 0;
        heap_peak = 0;
        const Clock::time_point start = Clock::now();
        Clock::time_point mark = start;
        auto file = std::make_unique<KethFile>(
            load_game_file(&gi, "bench.asl", {}, false, [&](std::string_view stage) {
                const Clock::time_point now = Clock::now();
                const double took = std::chrono::duration<double>(now - mark).count();
                fig.stages.add(stage, counted ? 1e30 : took, counted ? heap_peak : 0);
                heap_peak = heap_live;
                mark = now;
            }));
        if (!counted)
            fig.load = std::min(fig.load, seconds_since(start));
        fig.blocks = file->blocks.size();
        if (counted) {
            fig.held_ratio = double(heap_live) / double(game.size());
            std::size_t peak = heap_peak;
            for (const Stage& stage : fig.stages.best)
                peak = std::max(peak, stage.peak);
            fig.peak_ratio = double(peak) / double(game.size());
        }
        const Clock::time_point freeing = Clock::now();
        file.reset();
        if (!counted)
            fig.free = std::min(fig.free, seconds_since(freeing));
        heap_counting = false;
    }
    for (unsigned run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        const std::string text = gi.get_file("bench.asl");
        if (split_lines(text).empty())
            std::abort();
        fig.split = std::min(fig.split, seconds_since(start));
    }
    if (start_too) {
        std::unique_ptr<KethRunner> runner(make_runner(&gi));
        const Clock::time_point start = Clock::now();
        runner->set_game("bench.asl");
        fig.start = std::max(0.0, seconds_since(start) - fig.load);
        if (!runner->start_outcome().started)
            std::fprintf(stderr, "load-bench: the game did not start: %s\n",
                         runner->start_outcome().error.c_str());
    }
    return fig;
}

// The resident memory of this process in kB, its peak (VmHWM) or its present size (VmRSS).
long resident_kb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kb = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0)
            kb = std::atol(line + length + 1);
    }
    std::fclose(status);
    return kb;
}

// The game a size names: megabytes of rooms, or 0 for the 20 million empty items.
std::string make_sized_game(unsigned mb)
{
    return mb == 0 ? make_empty_items_game(20'000'000) : make_game(std::size_t(mb) << 20);
}

// Run as "load-bench --resident MB": how far one load raises the peak resident memory of a
// fresh process, against the file's size.
int print_resident_peak(unsigned mb)
{
    const std::string game = make_sized_game(mb);
    SilentInterface gi;
    gi.game = game;
    const long before = resident_kb("VmRSS:");
    const KethFile file = load_game_file(&gi, "bench.asl");
    std::printf("%.2f\n", double(resident_kb("VmHWM:") - before) * 1024.0 / double(game.size()));
    return file.blocks.empty() ? 1 : 0;
}

// Cross-checks the counted heap with the operating system's figure, in a process of its own
// so that no memory this one freed is used again; 0 when it cannot be measured.
double resident_peak_ratio(unsigned mb)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 0;
    self[length] = '\0';
    const std::string command = "'" + std::string(self) + "' --resident " + std::to_string(mb);
    std::FILE* child = popen(command.c_str(), "r");
    if (!child)
        return 0;
    double ratio = 0;
    if (std::fscanf(child, "%lf", &ratio) != 1)
        ratio = 0;
    return pclose(child) == 0 ? ratio : 0;
}

void print_stages(const LoadFigures& fig)
{
    std::printf("       ms/MB:");
    for (const Stage& stage : fig.stages.best)
        std::printf(" %s %.1f,", stage.name.c_str(), 1000.0 * stage.seconds / fig.megabytes);
    std::printf(" free %.1f, start %.1f\n", 1000.0 * fig.free / fig.megabytes,
                1000.0 * fig.start / fig.megabytes);
    std::printf("       held/file %.1f; peak/file:", fig.held_ratio);
    for (const Stage& stage : fig.stages.best)
        std::printf(" %s %.1f,", stage.name.c_str(),
                    double(stage.peak) / (fig.megabytes * double(1u << 20)));
    std::printf("\n");
}

}  // namespace

// Sizes in MB may be given on the command line; the default is 1, 2, 4 and 8.
int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--resident") == 0)
        return print_resident_peak(static_cast<unsigned>(std::atoi(argv[2])));
    std::vector<unsigned> sizes = {1, 2, 4, 8};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(static_cast<unsigned>(std::max(1, std::atoi(argv[i]))));
    }
    std::printf("%6s %8s %11s %12s %7s %11s %10s\n", "MB", "blocks", "load ms/MB",
                "split ms/MB", "ratio", "peak/file", "rss/file");
    double first_per_mb = 0;
    double last_per_mb = 0;
    for (unsigned mb : sizes) {
        const LoadFigures fig = measure(make_sized_game(mb), 3, true);
        const double resident = resident_peak_ratio(mb);
        last_per_mb = 1000.0 * fig.load / fig.megabytes;
        if (first_per_mb == 0)
            first_per_mb = last_per_mb;
        std::printf("%6.2f %8zu %11.1f %12.2f %7.1f %11.1f %10.1f\n", fig.megabytes, fig.blocks,
                    last_per_mb, 1000.0 * fig.split / fig.megabytes, fig.load / fig.split,
                    fig.peak_ratio, resident);
        print_stages(fig);
    }
    std::printf("flat: ms/MB of the largest size %.2f times the smallest's\n",
                last_per_mb / first_per_mb);

    const LoadFigures empty = measure(make_sized_game(0), 1, false);
    const double resident = resident_peak_ratio(0);
    std::printf("20 million empty items: %.2f MB, load %.0f ms (%.1f times the split), "
                "peak %.1f times the file (resident %.1f)\n",
                empty.megabytes, 1000.0 * empty.load, empty.load / empty.split,
                empty.peak_ratio, resident);
    print_stages(empty);
    return 0;
}
