// readfile-preprocess.cpp: source lines made loadable (continued lines, conditions,
// comments, braces, else).
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamefile/readfile.h"

#include "gamefile/loader.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

struct ConditionOperator {
    const char* op;
    const char* replacement;
};

// Tried in this order, so "<=" wins over "<" and "!=" over "="; "<>" is a second "!=".
constexpr ConditionOperator condition_operators[] = {
    {"!=", "!=;"}, {"<>", "!=;"}, {"<=", "lt=;"}, {">=", "gt=;"},
    {"<", "lt;"},  {">", "gt;"},  {"=", ""}};

// The first occurrence of op outside nested parentheses, so that "$f(a; b)$" or "( %a% )"
// stay whole on their side of the comparison.
std::size_t find_outside_parens(std::string_view text, std::string_view op)
{
    int depth = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '(')
            ++depth;
        else if (text[pos] == ')' && depth > 0)
            --depth;
        else if (depth == 0 && text[pos] == op[0] && text.compare(pos, op.size(), op) == 0)
            return pos;
    }
    return std::string::npos;
}

// The is-form parameter for the inside of "( ... )", or "" when it compares nothing. The
// inside of a group that never balanced has no nesting to respect.
std::string condition_param(std::string_view inner, bool balanced)
{
    for (const ConditionOperator& c : condition_operators) {
        const std::string_view op = c.op;
        const std::size_t pos = balanced ? find_outside_parens(inner, op) : inner.find(op);
        if (pos == std::string::npos)
            continue;
        const std::string_view left = trimmed(inner.substr(0, pos));
        const std::string_view right = trimmed(inner.substr(pos + op.size()));
        return joined({"<", left, ";", c.replacement, right, ">"});
    }
    return "";
}

// Where each "(" of a line is balanced: one past its ")", or npos when none balances it.
// Found for the whole line in one pass, so that a line of unclosed groups stays linear.
class GroupEnds {
public:
    explicit GroupEnds(std::string_view line)
    {
        std::vector<std::size_t> open;
        for (std::size_t pos = 0; pos < line.size(); ++pos) {
            if (line[pos] == '(') {
                open.push_back(ends_.size());
                ends_.push_back({pos, std::string::npos});
            } else if (line[pos] == ')' && !open.empty()) {
                ends_[open.back()].second = pos + 1;
                open.pop_back();
            }
        }
    }

    std::size_t end_of(std::size_t open) const
    {
        auto it = std::lower_bound(ends_.begin(), ends_.end(),
                                   std::pair{open, std::size_t{0}});
        return it != ends_.end() && it->first == open ? it->second : std::string::npos;
    }

private:
    std::vector<std::pair<std::size_t, std::size_t>> ends_;
};

// The words after which a condition stands. A "{" glued to the word ("{if", "else{if")
// opens a braced script whose first statement it is.
bool precedes_condition(std::string_view tok)
{
    tok.remove_prefix(tok.rfind('{') + 1);
    return tok == "if" || tok == "and" || tok == "or" || tok == "not" || tok == "while" ||
           tok == "until";
}

// The length of line without a trailing " _" and the blanks around it, or npos when the
// line does not end so.
std::size_t continued_length(std::string_view line)
{
    std::size_t end = line.size();
    while (end > 0 && is_white(line[end - 1]))
        --end;
    if (end < 2 || line[end - 1] != '_' || !is_white(line[end - 2]))
        return std::string::npos;
    end -= 2;
    while (end > 0 && is_white(line[end - 1]))
        --end;
    return end;
}

// The line with white space cut from both ends.
std::string_view trimmed_line(std::string_view line)
{
    std::size_t end = line.size();
    while (end > 0 && is_white(line[end - 1]))
        --end;
    std::size_t start = 0;
    while (start < end && is_white(line[start]))
        ++start;
    return line.substr(start, end - start);
}

bool is_blank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), is_white);
}

// Appends the lines that line continues on (it ends in " _") to it. The lines taken are
// emptied rather than removed, so that every line keeps its place (and its number) in the
// file. Returns the index of the last line taken.
std::size_t join_continued(LineViews& lines, LineStore& store, std::size_t i)
{
    const std::size_t first = i;
    std::size_t cut = continued_length(lines[i]);
    if (cut == std::string::npos)
        return i;
    std::string line(lines[i]);
    for (; cut != std::string::npos; cut = continued_length(line)) {
        line.resize(cut);
        if (i + 1 == lines.size())
            break;
        std::string_view& next = lines[++i];
        std::size_t from = 0;
        while (from < next.size() && is_white(next[from]))
            ++from;
        line += ' ';
        line.append(next.substr(from));
        next = next.substr(0, 0);
    }
    lines[first] = store.keep(line);
    return i;
}

// A comment runs from a token that starts with "'" to the end of the line.
void strip_comment(std::string_view& line)
{
    if (line.find('\'') == std::string::npos)
        return;
    unsigned ts = 0;
    unsigned te = 0;
    for (std::string_view tok = next_token_view(line, ts, te); !tok.empty();
         tok = next_token_view(line, ts, te)) {
        if (tok[0] == '\'') {
            line = line.substr(0, ts);
            return;
        }
    }
}

void rewrite_conditions_in_place(std::string_view& line, LineStore& store)
{
    // Only a "(" can start a condition, and most groups are none: those lines stay put.
    if (line.find('(') == std::string::npos)
        return;
    const std::string rewritten = rewrite_conditions(line);
    if (rewritten != line)
        line = store.keep(rewritten);
}

// Continued lines joined, conditions rewritten and comments cut, in one pass over the lines.
// Text blocks keep their comments and continuations; their conditions are rewritten too.
// Every line keeps its place, so a line's index still gives its number.
void prepare_lines(LineViews& lines, LineStore& store)
{
    bool in_text = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (in_text) {
            in_text = !is_end_define(lines[i]);
            rewrite_conditions_in_place(lines[i], store);
            continue;
        }
        const std::size_t last = join_continued(lines, store, i);
        std::string_view& line = lines[i];
        rewrite_conditions_in_place(line, store);
        in_text = is_define_text(line);
        if (!in_text)
            strip_comment(line);
        i = last;
    }
}

// The position of the "}" at which the running depth first falls to 0, or npos with depth
// updated to the line's end. A block thus closes at its own brace, so "} else {" both closes
// one block and opens the next, as game editors write it.
std::size_t closing_brace(std::string_view line, std::int64_t& depth)
{
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        if (line[pos] == '{') {
            ++depth;
        } else if (line[pos] == '}' && --depth == 0) {
            return pos;
        }
    }
    return std::string::npos;
}

// True when text goes on with an "else", written "else", "else {" or "else{".
bool starts_with_else(std::string_view text)
{
    unsigned ts = 0;
    unsigned te = 0;
    const std::string_view word = next_token_view(text, ts, te);
    return word == "else" || word.starts_with("else{");
}

// Every nesting level copies the lines of its blocks once more; real games nest a few levels,
// and a file that nests deeper than this would make loading quadratic.
constexpr unsigned max_brace_nesting = 64;

// The lines of the file followed by the procedures' lines the brace walk appends, as one
// list. The appended ones go into a deque, which never moves what it holds as it grows: a
// list that doubled would hold its old and new slots at once.
class WorkLines {
public:
    explicit WorkLines(LineViews& file) : file_(file) {}

    std::size_t size() const { return file_.size() + extra_.size(); }
    std::string_view& operator[](std::size_t i)
    {
        return i < file_.size() ? file_[i] : extra_[i - file_.size()];
    }
    void push_back(std::string_view line) { extra_.push_back(line); }

private:
    LineViews& file_;
    std::deque<std::string_view> extra_;
};

// Whether the first token of line is "else" itself.
bool starts_with_else_word(std::string_view line)
{
    if (lead_byte(line) != 'e')
        return false;
    unsigned ts = 0;
    unsigned te = 0;
    return next_token_view(line, ts, te) == "else";
}

// The last step, fed each line the brace walk keeps, in order: a line that starts with
// "else" joins the line before it; lines are trimmed, and blank ones dropped, outside text
// blocks. The lines go on to out.
class JoinAndTrim {
public:
    JoinAndTrim(LineViews& out, LineStore& store, LineNumbers* numbers,
                std::vector<BlockMark>* marks)
        : out_(out), store_(store), numbers_(numbers), marks_(marks), marked_(out.size())
    {
    }

    // Marks the last line kept, which no later line can change any more.
    void finish()
    {
        if (joining_) {
            out_.back() = store_.keep(joined_);
            joining_ = false;
        }
        if (marks_ && marked_ < out_.size()) {
            mark_line(*marks_, out_.back(), static_cast<unsigned>(out_.size() - 1));
            marked_ = out_.size();
        }
    }

    void take(std::string_view line, unsigned number)
    {
        const char lead = lead_byte(line);
        if (lead == 'd' && is_define_text(line)) {
            in_text_ = true;
        } else if (in_text_) {
            if (lead == 'e' && is_end_define(line)) {
                in_text_ = false;
                line = trimmed_line(line);
            }
        } else if (lead == 'e' && !out_.empty() && starts_with_else_word(line)) {
            // Joined in a text of its own until the next line kept, so that a long chain of
            // else lines is copied once, not once per line.
            if (!joining_)
                joined_.assign(out_.back());
            joining_ = true;
            joined_ += " ";
            joined_ += trimmed_line(line);
            return;
        } else {
            line = trimmed_line(line);
            if (line.empty())
                return;
        }
        // An "else" line may still join the line before this one, which is final now.
        finish();
        out_.push_back(line);
        if (numbers_)
            numbers_->push_back(number);
    }

private:
    LineViews& out_;
    LineStore& store_;
    LineNumbers* numbers_;
    std::vector<BlockMark>* marks_;
    std::size_t marked_;  // out_'s lines before this one are marked
    bool in_text_ = false;
    bool joining_ = false;  // out_'s last line is joined_, not yet kept
    std::string joined_;
};

// The work list of the brace walk, with the nesting level each line was extracted at and
// its line in the file; the lines it keeps go on to the last step, with their numbers. The
// file's own lines are at level 0 and their numbers follow from their places, so only the
// lines the walk appends have both kept beside them.
struct BraceWalk {
    WorkLines lines;
    LineStore& store;
    std::size_t file_lines;
    bool numbered;
    const LineNumbers* places;
    std::deque<unsigned> added_levels;
    std::deque<unsigned> added_numbers;
    JoinAndTrim& kept;
    unsigned procs = 0;

    // Unnumbered, every line's place is unknown (0); places, when given, are the numbers of
    // lines that are not the file's own in its order (a game with its libraries merged in).
    BraceWalk(LineViews& work, LineStore& store, bool numbered, const LineNumbers* places,
              JoinAndTrim& next)
        : lines(work), store(store), file_lines(work.size()), numbered(numbered),
          places(numbered && places && places->size() == work.size() ? places : nullptr),
          kept(next)
    {
    }

    unsigned level(std::size_t i) const
    {
        return i < file_lines ? 0 : added_levels[i - file_lines];
    }

    unsigned number(std::size_t i) const
    {
        if (i >= file_lines)
            return added_numbers[i - file_lines];
        if (places)
            return (*places)[i];
        return numbered ? static_cast<unsigned>(i + 1) : 0;
    }

    void add(std::string_view line, unsigned level, unsigned number)
    {
        lines.push_back(line);
        added_levels.push_back(level);
        added_numbers.push_back(number);
    }

    void keep(std::string_view line, unsigned number) { kept.take(line, number); }

    // " (line N)" for the work list's line i, or "" when its place is unknown.
    std::string suffix(std::size_t i) const
    {
        const LineNumbers number{this->number(i)};
        return line_suffix(&number, 0);
    }
};

// Moves the script block opened on lines[i] to the end of the work list as a procedure and
// keeps its call in its place. Returns the index of the last line it used; when the closing
// line goes on with an "else", that rest replaces the line and is walked next.
std::size_t extract_braces(BraceWalk& walk, std::size_t i)
{
    WorkLines& lines = walk.lines;
    const std::size_t n = lines.size();
    const unsigned level = walk.level(i) + 1;
    const unsigned number = walk.number(i);
    if (level > max_brace_nesting) {
        throw KethError("Script blocks nested more than " + std::to_string(max_brace_nesting) +
                        " deep at '" + trim(std::string(lines[i])) + "'" + walk.suffix(i));
    }
    const std::string proc = "!intproc" + std::to_string(++walk.procs);
    std::string_view opening = lines[i];
    const std::size_t brace = opening.find('{');
    walk.add(walk.store.keep(joined({"define procedure <", proc, ">"})), level, number);
    walk.keep(walk.store.keep(joined({trimmed(opening.substr(0, brace)), " do <", proc, "> "})),
              number);
    opening.remove_prefix(brace + 1);
    // Wide enough for a file that is nothing but "{".
    std::int64_t depth = brace_depth(opening, 1);
    walk.add(opening, level, number);

    std::size_t j = i + 1;
    std::size_t close = std::string::npos;
    for (; j < n; ++j) {
        close = closing_brace(lines[j], depth);
        if (close != std::string::npos)
            break;
        // The line is walked again at its new place, never at its old one.
        const std::string_view moved = lines[j];
        lines[j] = moved.substr(0, 0);
        walk.add(moved, level, walk.number(j));
    }
    if (close == std::string::npos) {
        trace("Braces Unbalanced", "\n");
        // The block left open is the one to look at.
        throw KethError("Braces Unbalanced" + walk.suffix(i));
    }
    const std::string_view rest = lines[j].substr(close + 1);
    // The closing line is not read again at its place: its text before the brace moves on.
    walk.add(lines[j].substr(0, close), level, walk.number(j));
    walk.add("end define", level, walk.number(j));
    if (!starts_with_else(rest))
        return j;
    lines[j] = rest;
    return j - 1;
}

// The lines with their script blocks extracted, each kept with its line in the file. Every
// line is moved to where it goes, never copied.
void extract_all_braces(LineViews& file, LineStore& store, bool numbered,
                        const LineNumbers* places, JoinAndTrim& kept)
{
    BraceWalk walk(file, store, numbered, places, kept);
    WorkLines& lines = walk.lines;
    bool in_text = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Asked once of each line: most start with neither keyword, and a blank one with
        // nothing (0 may also be a line's own first byte, so that case is asked again).
        const char lead = lead_byte(line);
        if (lead == 'd' && is_define_text(line)) {
            in_text = true;
            walk.keep(line, walk.number(i));
        } else if (in_text) {
            if (lead == 'e' && is_end_define(line))
                in_text = false;
            walk.keep(line, walk.number(i));
        } else if (braces_balanced(line)) {
            // Outside text blocks the joining pass drops blank lines; dropping them here
            // already keeps a file of empty lines from costing a second list of them.
            if (lead != 0 || !is_blank(line))
                walk.keep(line, walk.number(i));
        } else {
            i = extract_braces(walk, i);
        }
    }
}

}  // namespace

std::string rewrite_conditions(std::string_view line)
{
    // The text before s[done] is final and waits in out, so a rewrite costs the length of
    // its group, not of the line behind it.
    std::string out;
    std::string s(line);
    std::size_t done = 0;
    const GroupEnds ends(line);
    std::size_t rewritten = 0;
    unsigned ts = 0;
    unsigned te = 0;
    // Each rewrite removes one "(" from the line (or shortens it), so the walk ends.
    // The tokens are views into s, which changes only once they are no longer read.
    for (std::string_view tok = next_token_view(s, ts, te); !tok.empty();
         tok = next_token_view(s, ts, te)) {
        if (!precedes_condition(tok))
            continue;
        const unsigned after_keyword = te;
        std::string_view group = next_token_view(s, ts, te, true);
        if (group.empty() || group.front() != '(') {
            // That word may lead a condition itself ("if not (...)").
            te = after_keyword;
            continue;
        }
        if (group.size() <= 2)
            continue;
        // A group whose parentheses never balance keeps the first ")" as its end, and so
        // does one in the tail of a rewrite, where the line no longer reads as it did.
        const std::size_t end = ts >= rewritten ? ends.end_of(ts) : std::string::npos;
        if (end != std::string::npos) {
            te = static_cast<unsigned>(end);
            group = std::string_view(s).substr(ts, te - ts);
        }
        if (group.back() != ')')
            continue;
        const std::string param =
            condition_param(group.substr(1, group.size() - 2), end != std::string::npos);
        if (param.empty())
            continue;
        // A bare parameter is no condition: the comparison needs its "is".
        out.append(s, done, ts - done);
        out += "is ";
        // Rescanned, the new parameter is one token up to its first ">"; what follows that
        // (a ">" of the right side) joins the rest of the line and is scanned with it.
        const std::size_t first = param.find('>') + 1;
        out.append(param, 0, first);
        // That tail is at most one byte longer than the group, and a keyword stands before
        // the group, so it goes in the group's place (and bytes already in out): the line
        // is never copied whole, which would make a line of such groups quadratic.
        const std::size_t tail = param.size() - first;
        s.replace(te - tail, tail, param, first, tail);
        rewritten = te;
        te -= static_cast<unsigned>(tail);
        done = te;
    }
    out.append(s, done, std::string::npos);
    return out;
}

bool preprocess(std::vector<std::string>& lines, std::vector<std::string>& out,
                LineNumbers* numbers, const LineNumbers* places, const LoadStageEnd& stage_end,
                std::vector<BlockMark>* marks)
{
    // out's own lines stay where they are in the result, which an "else" may join.
    LineViews views(lines.begin(), lines.end());
    LineStore store;
    LineViews kept(out.begin(), out.end());
    preprocess_views(views, store, kept, numbers, places, stage_end, marks);
    std::vector<std::string> result(kept.begin(), kept.end());
    out = std::move(result);
    std::vector<std::string>().swap(lines);
    return true;
}

void preprocess_views(LineViews& lines, LineStore& store, LineViews& out, LineNumbers* numbers,
                      const LineNumbers* places, const LoadStageEnd& stage_end,
                      std::vector<BlockMark>* marks)
{
    const auto ended = [&](std::string_view stage) {
        if (stage_end)
            stage_end(stage);
    };
    // Most lines come through; blocks of script add a few, and the list is trimmed after.
    const std::size_t first = out.size();
    out.reserve(first + lines.size() + lines.size() / 4);
    if (numbers)
        numbers->reserve(numbers->size() + lines.size() + lines.size() / 4);
    // Blocks open and close on a fraction of the lines; the marks should seldom have to grow.
    if (marks)
        marks->reserve(marks->size() + lines.size() / 2);
    // Every step before the brace walk keeps each line at its place, so a line's index
    // still gives its number there.
    prepare_lines(lines, store);
    ended("lines");
    JoinAndTrim kept(out, store, numbers, marks);
    extract_all_braces(lines, store, numbers != nullptr, places, kept);
    kept.finish();
    // Only the emptied places are left of the work list.
    LineViews().swap(lines);
    if (out.capacity() - out.size() > (out.size() - first) / 4)
        out.shrink_to_fit();
    if (numbers && numbers->capacity() - numbers->size() > numbers->size() / 4)
        numbers->shrink_to_fit();
    ended("braces, else and trim");
}
