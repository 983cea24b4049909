// statements-select.cpp: Quest 4's "select case <value> { case <a; b> script ... }".
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/report.h"
#include "script/line-pieces.h"
#include "util/keth-util.h"

namespace {

// Gives a number only when the whole text parses: "7.5" does, while "7 apples", "+7", an empty
// text or a value too large for a double gives nothing.
std::optional<double> as_number(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Trimmed texts are the same, or both are numbers of the same value ("7" and "07").
bool same_case_value(const std::string& value, const std::string& candidate)
{
    if (value == candidate)
        return true;
    // Reached only when the texts differ, so "7" matches "7.0", but a word never equals a number.
    const std::optional<double> a = as_number(value);
    const std::optional<double> b = as_number(candidate);
    return a && b && *a == *b;
}

}  // namespace

// The braces became a procedure while the file was read: its lines are the cases.
void keth_implementation::statement_select(const std::string& line, unsigned pos,
                                           std::string& return_value)
{
    const unsigned keyword_end = pos;
    if (!gf.quest4() || next_after(line, pos) != "case")
        return statement_unrecognized(line, keyword_end, return_value);
    const std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected param after select case in ", line);
    // Evaluated once, before the cases are looked at, so each case is compared with the same
    // value.
    const std::string value = trim(eval_param(tok));

    std::vector<std::string> cases;
    // A separate cursor: pos stays just after the value, and the brace search below starts there,
    // past any "{" inside the value.
    unsigned body = pos;
    const std::string how = next_after(line, body);
    const std::string proc = next_after(line, body);
    if (how == "do" && is_param(proc)) {
        const KethBlock* block = gf.find_by_name("procedure", param_contents(proc));
        if (!block)
            return report(gi, "No cases found for ", line);
        cases = block->lines;
    } else if (!how.empty() && how[0] == '{') {
        // All on one line: one case between the braces.
        const std::size_t open = line.find('{', pos);
        // The last "}" closes the select, so braces within the case's script stay in it; with no
        // "}" the rest of the line is taken.
        const std::size_t close = line.rfind('}');
        const std::size_t end =
            close == std::string::npos || close < open ? line.size() : close;
        cases.push_back(trim(line.substr(open + 1, end - open - 1)));
    } else {
        return report(gi, "Expected the cases after select case in ", line);
    }

    bool has_else = false;
    std::string else_script;
    for (const std::string& entry : cases) {
        unsigned ts = 0;
        unsigned te = 0;
        if (first_token(entry, ts, te) != "case") {
            // A malformed entry is reported and skipped; the cases after it still get their turn.
            report(gi, "Expected case in ", entry, " of ", line);
            continue;
        }
        const std::string which = next_token(entry, ts, te);
        const std::string script = line_from(entry, te + 1);
        // Else is only remembered here, so a matching case further down still wins over it. With
        // two else lines the first one counts.
        if (which == "else") {
            if (!has_else)
                else_script = script;
            has_else = true;
            continue;
        }
        if (!is_param(which)) {
            report(gi, "Expected param after case in ", entry);
            continue;
        }
        // Cases are tried in order and the first match ends the select: for the value 07, case <1;
        // 7> fails on 1, matches on 7 and runs its script, and later parameters are never
        // evaluated.
        for (const std::string& candidate : split_param(eval_param(which))) {
            if (same_case_value(value, candidate))
                return run_script(script, return_value);
        }
    }
    // With no match and no else, nothing runs and nothing is reported.
    if (has_else)
        run_script(else_script, return_value);
}
