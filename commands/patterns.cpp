// patterns.cpp: command patterns, the matcher, and the game's own command lines.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "commands/match.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/keth-impl.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

match_binding::match_binding(std::string name, unsigned start)
    : var_name(std::move(name)), start(start), end(start)
{
}

void match_binding::set(std::string text, unsigned end)
{
    var_text = std::move(text);
    this->end = end;
}

match_rv::match_rv(bool success, const match_rv& other)
    : success(success), bindings(other.bindings)
{
}

std::ostream& operator<<(std::ostream& out, const match_binding& binding)
{
    return out << "MB['" << binding.var_name << "' == '" << binding.var_text << "' @ "
               << binding.start << " to " << binding.end << "]";
}

std::ostream& operator<<(std::ostream& out, const std::vector<match_binding>& bindings)
{
    out << "{ '";
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (i > 0)
            out << "', '";
        out << bindings[i];
    }
    return out << "' }";
}

std::ostream& operator<<(std::ostream& out, const match_rv& result)
{
    return out << "match_rv {" << (result.success ? "TRUE" : "FALSE") << ": ["
               << result.bindings << "]}";
}

namespace {

// Where the variables of a pattern are, pairing the hashes from the starting position on.
struct pattern_vars {
    std::vector<unsigned> close;  // for each pattern position: its closing hash, or npos
    std::vector<unsigned> index;  // for each opening hash: the variable's number
    unsigned count = 0;
    static constexpr unsigned npos = ~0u;

    pattern_vars(const std::string& pattern, unsigned from)
        : close(pattern.size() + 1, npos), index(pattern.size() + 1, npos)
    {
        for (size_t p = from; p < pattern.size(); ++p) {
            if (pattern[p] != '#')
                continue;
            size_t q = pattern.find('#', p + 1);
            if (q == std::string::npos)
                break;
            close[p] = static_cast<unsigned>(q);
            index[p] = count++;
            p = q;
        }
    }
};

// Failed (input position, variable) pairs: trying the rest of the pattern after that
// variable from that input position fails whatever was bound before, so one failure is
// enough. And a variable that failed from every end reachable from start s fails from any
// later start too, since it sees a subset of those ends: later starts of a variable only
// grow, so each variable scans the input at most once and a match costs O(input x vars).
// The pairs are only a shortcut then, kept while they fit in a bitmap.
class failure_memo {
public:
    failure_memo(size_t input_len, unsigned vars)
        : vars_(vars), exhausted_(vars, std::numeric_limits<unsigned>::max())
    {
        size_t cells = (input_len + 1) * static_cast<size_t>(vars);
        if (vars == 0 || cells / vars == input_len + 1) {
            if (cells <= dense_limit) {
                dense_.assign(cells, false);
                use_dense_ = true;
            }
        }
    }

    bool has(unsigned pos, unsigned var) const
    {
        return use_dense_ && dense_[cell(pos, var)];
    }

    void add(unsigned pos, unsigned var)
    {
        if (use_dense_)
            dense_[cell(pos, var)] = true;
    }

    // The variable has failed from every end from start on.
    void exhaust(unsigned var, unsigned start)
    {
        exhausted_[var] = std::min(exhausted_[var], start);
    }

    bool exhausted(unsigned var, unsigned start) const { return start >= exhausted_[var]; }

private:
    static constexpr size_t dense_limit = size_t(1) << 24;
    unsigned vars_;
    bool use_dense_ = false;
    std::vector<bool> dense_;
    std::vector<unsigned> exhausted_;

    size_t cell(unsigned pos, unsigned var) const
    {
        return static_cast<size_t>(pos) * vars_ + var;
    }
};

// One variable being bound: its hashes are at open and after - 1, it holds input
// [start, cur), and the rest of the pattern starts at after.
struct var_frame {
    unsigned var;
    unsigned open;
    unsigned after;
    unsigned start;
    unsigned cur;

    match_binding binding(const std::string& input, const std::string& pattern) const
    {
        match_binding b(pattern.substr(open + 1, after - open - 2), start);
        b.set(input.substr(start, cur - start), cur);
        return b;
    }
};

bool same_char(char typed, char written)
{
    return to_lower(typed) == to_lower(written);
}

enum class literal_result { Mismatch, End, Variable };

// Walks the literal text from (i, p); leaves i and p at the variable or the end.
literal_result match_literal(const std::string& input, unsigned& i, const std::string& pattern,
                             unsigned& p)
{
    while (p < pattern.size() && pattern[p] != '#') {
        if (i >= input.size() || !same_char(input[i], pattern[p]))
            return literal_result::Mismatch;
        ++i;
        ++p;
    }
    return p == pattern.size() ? literal_result::End : literal_result::Variable;
}

// The lazy search with an explicit stack of variables instead of recursion, so that a
// pattern with thousands of variables cannot exhaust the stack. Each variable first tries
// the empty text and then grows by one character; the first extension after which the
// rest of the pattern matches wins.
match_rv search(const std::string& input, unsigned i, const std::string& pattern, unsigned p,
                match_rv acc)
{
    const pattern_vars vars(pattern, p);
    failure_memo failed(input.size(), vars.count);
    const unsigned len = static_cast<unsigned>(input.size());
    std::vector<var_frame> frames;
    bool attempt = true;  // try the pattern from (i, p); otherwise resume the top variable

    for (;;) {
        bool ok = false;
        if (attempt) {
            switch (match_literal(input, i, pattern, p)) {
            case literal_result::Mismatch:
                break;
            case literal_result::End:
                ok = i == len;
                break;
            case literal_result::Variable:
                if (vars.close[p] == pattern_vars::npos)
                    throw KethError("Unpaired hashes in command string " + pattern);
                if (!frames.empty() && failed.exhausted(vars.index[p], i)) {
                    // Known to fail from here on: the enclosing variable grows instead.
                    var_frame& parent = frames.back();
                    failed.add(parent.cur, parent.var);
                    ++parent.cur;
                    attempt = false;
                    continue;
                }
                frames.push_back({vars.index[p], p, vars.close[p] + 1, i, i});
                attempt = false;
                continue;
            }
            if (ok)
                break;
            if (frames.empty())
                return match_rv();
            // The rest failed from the top variable's current end: grow it by one.
            var_frame& top = frames.back();
            failed.add(top.cur, top.var);
            ++top.cur;
            attempt = false;
            continue;
        }

        var_frame& top = frames.back();
        while (top.cur < len && failed.has(top.cur, top.var))
            ++top.cur;
        if (top.cur < len) {
            i = top.cur;
            p = top.after;
            attempt = true;
            continue;
        }
        // Input used up: only a variable that ends the pattern still matches.
        if (top.after == pattern.size())
            break;
        var_frame gone = top;
        frames.pop_back();
        if (frames.empty()) {
            // What the outermost attempt reports: the first variable took all the rest.
            acc.bindings.push_back(gone.binding(input, pattern));
            return match_rv(false, acc);
        }
        failed.exhaust(gone.var, gone.start);
        var_frame& parent = frames.back();
        failed.add(parent.cur, parent.var);
        ++parent.cur;
    }

    for (const var_frame& f : frames)
        acc.bindings.push_back(f.binding(input, pattern));
    return match_rv(true, acc);
}

void bind_match_variables(keth_implementation& engine, const std::vector<match_binding>& bindings)
{
    for (const match_binding& binding : bindings)
        engine.set_svar(binding.var_name, binding.var_text);
}

}  // namespace

match_rv match_command_at(const std::string& input, unsigned input_pos,
                          const std::string& pattern, unsigned pattern_pos, match_rv acc)
{
    // Positions are 32-bit; no command or pattern comes near that, but none may wrap.
    constexpr size_t limit = pattern_vars::npos;
    if (input.size() >= limit || pattern.size() >= limit || input_pos > input.size() ||
        pattern_pos > pattern.size())
        return match_rv();
    return search(input, input_pos, pattern, pattern_pos, std::move(acc));
}

match_rv match_command(const std::string& input, const std::string& pattern)
{
    match_rv result = match_command_at(input, 0, pattern, 0, match_rv());
    trace("match_command (\"", input, "\", \"", pattern, "\") -> ", result, "\n");
    return result;
}

bool keth_implementation::try_block_commands(const std::string& command, const KethBlock* block,
                                             bool exact_names, BlockPart part)
{
    if (!block) {
        trace("room is null\n");
        return false;
    }
    const auto [first, last] = line_range(*block, part);
    for (std::size_t i = first; i < last; ++i) {
        const std::string& line = block->lines[i];
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "command")
            continue;
        std::string param = next_token(line, tok_start, tok_end);
        if (!is_param(param)) {
            report(gi, "Bad command line: ", line);
            continue;
        }
        for (const std::string& pattern : split_param(param_contents(param))) {
            match_rv result = match_command(command, pattern);
            if (!result)
                continue;
            if (!resolve_bindings(result.bindings, exact_names))
                return false;
            bind_match_variables(*this, result.bindings);
            // The blank after the closing ">" separates the script from the pattern.
            if (size_t(tok_end) + 1 < line.size())
                run_script(line.substr(tok_end + 1));
            return true;
        }
    }
    return false;
}

