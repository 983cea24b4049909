// match-bench.cpp: times the command matcher and the alternative-name matcher on absurd input.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "commands/match.h"
#include "commands/resolve.h"
#include "gamefile/readfile.h"
#include "bench/silent-interface.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"

namespace {

// Runs the case until a tenth of a second has passed; reports the time of one call.
void time_case(const char* name, const std::function<bool()>& run)
{
    using clock = std::chrono::steady_clock;
    // This first call stays outside the timing: it supplies the answer printed at the end, and
    // one-time costs such as a first allocation fall here.
    bool answer = run();
    long calls = 0;
    auto start = clock::now();
    auto spent = clock::duration::zero();
    // The body runs before the test, so calls is at least 1 when it divides below, even for a case
    // slower than the whole tenth of a second. The clock is read after every call, and that
    // reading counts in the reported time.
    do {
        run();
        ++calls;
        spent = clock::now() - start;
    } while (spent < std::chrono::milliseconds(100));
    double micros = std::chrono::duration<double, std::micro>(spent).count() / calls;
    std::printf("%-72s %10.1f us/call  (%s)\n", name, micros, answer ? "match" : "no match");
}

// The lazy search without its memory of failures, for comparison only.
bool naive_match(const std::string& in, size_t i, const std::string& pat, size_t p)
{
    // Literal characters are consumed in this loop; only a variable recurses, once for each place
    // where it might end.
    for (;;) {
        if (p == pat.size())
            return i == in.size();
        if (pat[p] != '#') {
            if (i == in.size() || in[i] != pat[p])
                return false;
            ++i;
            ++p;
            continue;
        }
        // Index just past the variable's closing '#'. In "#a##b##c##d#z" with p = 0 the closing
        // sign is at 2, so after is 3, where #b# opens. Every '#' in the pattern must have its
        // partner, since a failed find plus 1 wraps to 0.
        size_t after = pat.find('#', p + 1) + 1;
        // The shortest value comes first, starting with an empty one. A variable that takes all
        // the remaining text is left to the return below, which accepts it only at the pattern's
        // end.
        for (; i < in.size(); ++i) {
            if (naive_match(in, i, pat, after))
                return true;
        }
        return after == pat.size();
    }
}

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace

int main()
{
    const std::string as(199, 'a');
    const std::string words = repeated("ab ", 66).substr(0, 199);
    // 200 characters cut to 199, which drops the last blank, so the text ends in 'a'.
    const std::string blanks = repeated("a ", 100).substr(0, 199);

    time_case("199 x 'a', four variables, literal never found",
              [&] { return bool(match_command(as, "#a# #b# #c# #d# z")); });
    // Here the blank before z occurs 99 times, so only the z itself is missing.
    time_case("199 chars of 'a a a', four variables, literal never found",
              [&] { return bool(match_command(blanks, "#a# #b# #c# #d# z")); });
    time_case("199 x 'a', four variables back to back, final literal",
              [&] { return bool(match_command(as, "#a##b##c##d#z")); });
    time_case("199 x 'a', eight variables, literal never found",
              [&] { return bool(match_command(as, "#a##b##c##d##e##f##g##h#z")); });
    time_case("199 chars of words, 'give # to #' that fails late",
              [&] { return bool(match_command(words, "give #@a# to #@b# now")); });
    time_case("typical: 'give the key to the man to the left'", [] {
        return bool(match_command("give the key to the man to the left",
                                  "give #@first# to #@second#"));
    });

    // Kept short for the naive search: four variables ending at nondecreasing places among 60 give
    // 595,665 combinations to reject, where 199 characters would give over 67 million.
    const std::string short_as(60, 'a');
    time_case("60 x 'a', four variables back to back, final literal",
              [&] { return bool(match_command(short_as, "#a##b##c##d#z")); });
    time_case("  the same without the memory of failures",
              [&] { return naive_match(short_as, 0, "#a##b##c##d#z", 0); });

    const std::vector<std::string> alts = {"a", "aa", "aaa", "aaaa"};
    // 66 pieces of three characters and the b make 199; no alternative contains a b, so the misfit
    // shows only at the last character.
    const std::string alt_text = repeated("aa ", 66) + "b";
    time_case("match_object_alts, 199 chars of 'aa ' ending in a stranger",
              [&] { return match_object_alts(alt_text, alts); });
    const std::vector<std::string> lamp = {"brass", "lamp", "old"};
    const std::string lamp_text = repeated("old brass lamp ", 13) + "lamp";
    time_case("match_object_alts, 199 chars of repeated alternatives",
              [&] { return match_object_alts(lamp_text, lamp); });

    // Resolving a typed name against a room of 100 objects whose prefix and suffix are
    // both "a", so that every way of stripping them must be tried.
    SilentInterface gi;
    gi.game = "define game <Bench>\nasl-version <350>\nstart <room>\nend define\n"
              "define room <room>\n";
    for (int i = 0; i < 100; ++i) {
        gi.game += "define object <thing" + std::to_string(i) + ">\nprefix <a>\nsuffix <a>\n"
                   "alt <bee; cee; dee; a b>\nend define\n";
    }
    gi.game += "end define\n";
    keth_implementation engine(&gi);
    engine.gf = load_game_file(&gi, "bench.asl");
    engine.state = KethState(&gi, engine.gf);
    // Set by hand because the state is built here without set_game; the name must be that of the
    // room defined above, which holds the objects.
    engine.state.location = "room";
    const std::string typed = repeated("a ", 99) + "a";
    time_case("resolve 199 chars of 'a a a' among 100 objects, prefix and suffix 'a'", [&] {
        // Built afresh in every call, so that each one resolves the same typed text; the building
        // is timed too.
        std::vector<match_binding> bindings{match_binding("@object", 0)};
        bindings[0].set(typed, 0);
        return engine.resolve_bindings(bindings, false);
    });
    return 0;
}
