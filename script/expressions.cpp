// expressions.cpp: expanding #, % and $ substitutions in game text, and printing the result.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "util/keth-assert.h"
#include "util/arithmetic.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

constexpr auto npos = std::string::npos;
// Far beyond any real game's text; what a doubling loop reaches in a few passes.
constexpr std::size_t max_expanded_text = std::size_t(1) << 16;

// #@var#: the displayed name of the object that the string variable names. Out of line:
// inlined, 104 bytes more a level of a function called in a condition under ASan.
[[gnu::noinline]] std::size_t expand_object_name(keth_implementation& engine,
                                                 const std::string& text, std::size_t i,
                                                 std::string& out)
{
    std::size_t close = text.find('#', i + 2);
    if (close == npos) {
        trace("eval_string: Unmatched hash in ", text, "\n");
        return npos;
    }
    out += engine.displayed_name(engine.get_svar(text.substr(i + 2, close - i - 2)));
    return close + 1;
}

std::size_t expand_object_property(keth_implementation& engine, const std::string& text,
                                   std::size_t i, std::size_t close, std::string& out)
{
    std::string inner = text.substr(i + 1, close - i - 1);
    std::size_t colon = inner.find(':');
    std::string obj = inner.substr(0, colon);
    std::string prop = inner.substr(colon + 1);
    std::string value;
    if (obj.empty() || obj.front() != '(') {
        if (engine.get_obj_property(obj, prop, value))
            out += value;
        else
            trace("e_s: Evaluating nonexistent var ", obj, "\n");
        return close + 1;
    }
    if (obj.size() < 2 || obj.back() != ')') {
        if (tracing())
            trace("e_s: Missing paren in '", text.substr(i, close - i + 1), "' of '", text,
                  "'\n");
        return npos;
    }
    std::string named = engine.get_svar(obj.substr(1, obj.size() - 2));
    if (engine.get_obj_property(named, prop, value))
        out += value;
    else
        trace("e_s: Evaluating nonexistent object property: {", named, "}:{", prop, "}\n");
    return close + 1;
}

// ## is a hash, #var# a string variable, #obj:prop# and #(var):prop# an object property.
// Out of line: inlined, 368 bytes more a level of a function called in a condition under ASan.
[[gnu::noinline]] std::size_t expand_hash(keth_implementation& engine, const std::string& text,
                                          std::size_t i, std::string& out)
{
    std::size_t close = text.find('#', i + 1);
    if (close == npos) {
        trace("eval_string: Unmatched hash in ", text, "\n");
        return npos;
    }
    if (close == i + 1) {
        out += '#';
        return close + 1;
    }
    std::size_t colon = text.find(':', i + 1);
    if (colon == npos || colon > close) {
        out += engine.get_svar(text.substr(i + 1, close - i - 1));
        return close + 1;
    }
    return expand_object_property(engine, text, i, close, out);
}

// %% is a percent sign, %var% a numeric variable. Out of line: inlined, 88 bytes more a
// level of a function called in a condition under ASan (8 fewer in the plain build).
[[gnu::noinline]] std::size_t expand_percent(keth_implementation& engine,
                                             const std::string& text, std::size_t i,
                                             std::string& out)
{
    std::size_t close = text.find('%', i + 1);
    if (close == npos) {
        trace("e_s: Unmatched %s in ", text, "\n");
        return npos;
    }
    if (close == i + 1)
        out += '%';
    else
        out += string_int(engine.get_ivar(text.substr(i + 1, close - i - 1)));
    return close + 1;
}

// e: the expanded text between two "$", a function name with or without arguments.
std::string eval_call(keth_implementation& engine, const std::string& e)
{
    std::size_t open = e.find('(');
    if (open == npos)
        return engine.eval_function(e);
    std::size_t close = e.find(')', open + 1);
    if (close == npos) {
        report(engine.gi, "No matching right paren in ", e);
        return "";
    }
    return engine.call_function(e.substr(0, open),
                                split_f_args(e.substr(open + 1, close - open - 1)));
}

// $f$ and $f(args)$. An unmatched "$" keeps the rest of the text as it is.
std::size_t expand_dollar(keth_implementation& engine, const std::string& text, std::size_t i,
                          std::string& out)
{
    std::size_t close = text.find('$', i + 1);
    if (close == npos) {
        report(engine.gi, "Unmatched $s in ", text);
        out.append(text, i, npos);
        return npos;
    }
    // The inner text holds no "$", so this recursion is one level deep.
    out += eval_call(engine, engine.eval_string(text.substr(i + 1, close - i - 1)));
    return close + 1;
}

// The #, % and $ substitutions of text, without Quest 4's braced expressions. Each expand_*
// above expands the substitution that starts at text[i] into out and returns the position
// after it, or npos to stop there. expand_dollar and eval_call are left to the compiler:
// each of them out of line costs 32 bytes more a level of a function called in a condition,
// 64 in a message.
std::string eval_substitutions(keth_implementation& engine, const std::string& text)
{
    if (tracing() && text.find('$') != npos)
        trace("eval_string: ", text, "\n");
    std::string out;
    // Substitutions may repeat a long value many times over, and the result may be stored
    // and expanded again: the output stops growing past this, though the text itself is
    // always kept.
    const std::size_t limit = std::max(max_expanded_text, text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t mark = text.find_first_of("#%$", i);
        if (mark == npos) {
            out.append(text, i, npos);
            break;
        }
        out.append(text, i, mark - i);
        if (text[mark] == '%')
            i = expand_percent(engine, text, mark, out);
        else if (text[mark] == '$')
            i = expand_dollar(engine, text, mark, out);
        else if (mark + 1 < text.size() && text[mark + 1] == '@')
            i = expand_object_name(engine, text, mark, out);
        else
            i = expand_hash(engine, text, mark, out);
        if (out.size() > limit) {
            out.resize(limit);
            report(engine.gi, "Expanded text longer than ", max_expanded_text, " bytes, cut: ",
                   std::string_view(text).substr(0, 200));
            break;
        }
    }
    return out;
}

}  // namespace

// Every malformed substitution either drops text (a lone "#" or "%" cuts the rest) or is
// reported; nothing here fails. Each substitution resumes after its closing marker, so the
// whole scan is linear in the text.
// Quest 4 evaluates "{2 + %n%}" as written in the text, its variables first: the braces a
// substitution brings in, or that "{{" leaves, are text.
std::string keth_implementation::eval_string(const std::string& text)
{
    if (!gf.quest4() || text.find_first_of("{}") == npos)
        return eval_substitutions(*this, text);
    std::string bad;
    const std::string evaluated = expand_braced_expressions(
        text, [this](const std::string& inner) { return eval_substitutions(*this, inner); }, &bad);
    if (!bad.empty())
        report(gi, "Cannot evaluate {", bad, "} in ", text);
    return eval_substitutions(*this, evaluated);
}

std::string keth_implementation::eval_param(const std::string& param)
{
    KETH_ASSERT(is_param(param));
    return eval_string(param_contents(param));
}

void keth_implementation::print_eval(const std::string& text)
{
    gi->print_formatted(eval_string(text), true);
}

void keth_implementation::print_eval_capfirst(const std::string& text)
{
    gi->print_formatted(pcase(eval_string(text)), true);
}
