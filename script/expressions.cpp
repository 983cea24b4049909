// expressions.cpp: expanding #, % and $ substitutions in game text, and printing the result.
#include <string>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "util/keth-assert.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

constexpr auto npos = std::string::npos;

}  // namespace

// Every malformed substitution either drops text (a lone "#" or "%" cuts the rest) or is
// reported; nothing here fails. Each branch starts at a marker and resumes after its closer,
// so the whole scan is linear in the text.
std::string keth_implementation::eval_string(const std::string& text)
{
    if (tracing() && text.find('$') != npos)
        trace("eval_string: ", text, "\n");
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t mark = text.find_first_of("#%$", i);
        if (mark == npos) {
            out.append(text, i, npos);
            break;
        }
        out.append(text, i, mark - i);
        i = mark;
        char c = text[i];

        if (c == '#' && i + 1 < text.size() && text[i + 1] == '@') {
            std::size_t close = text.find('#', i + 2);
            if (close == npos) {
                trace("eval_string: Unmatched hash in ", text, "\n");
                return out;
            }
            out += displayed_name(get_svar(text.substr(i + 2, close - i - 2)));
            i = close + 1;
        } else if (c == '#') {
            std::size_t close = text.find('#', i + 1);
            if (close == npos) {
                trace("eval_string: Unmatched hash in ", text, "\n");
                return out;
            }
            if (!expand_hash(text, i, close, out))
                return out;
            i = close + 1;
        } else if (c == '%') {
            std::size_t close = text.find('%', i + 1);
            if (close == npos) {
                trace("e_s: Unmatched %s in ", text, "\n");
                return out;
            }
            if (close == i + 1)
                out += '%';
            else
                out += string_int(get_ivar(text.substr(i + 1, close - i - 1)));
            i = close + 1;
        } else {
            std::size_t close = text.find('$', i + 1);
            if (close == npos) {
                gi->debug_print("Unmatched $s in " + text);
                return out + text.substr(i);
            }
            // The inner text holds no "$", so this recursion is one level deep.
            out += eval_call(eval_string(text.substr(i + 1, close - i - 1)));
            i = close + 1;
        }
    }
    return out;
}

bool keth_implementation::expand_hash(const std::string& text, std::size_t open,
                                      std::size_t close, std::string& out)
{
    std::string inner = text.substr(open + 1, close - open - 1);
    std::size_t colon = inner.find(':');
    if (inner.empty()) {
        out += '#';
        return true;
    }
    if (colon == npos) {
        out += get_svar(inner);
        return true;
    }
    std::string obj = inner.substr(0, colon);
    std::string prop = inner.substr(colon + 1);
    std::string value;
    if (obj.empty() || obj.front() != '(') {
        if (get_obj_property(obj, prop, value))
            out += value;
        else
            trace("e_s: Evaluating nonexistent var ", obj, "\n");
        return true;
    }
    if (obj.size() < 2 || obj.back() != ')') {
        trace("e_s: Missing paren in '", text.substr(open, close - open + 1), "' of '", text,
              "'\n");
        return false;
    }
    std::string named = get_svar(obj.substr(1, obj.size() - 2));
    if (get_obj_property(named, prop, value))
        out += value;
    else
        trace("e_s: Evaluating nonexistent object property: {", named, "}:{", prop, "}\n");
    return true;
}

// e is the expanded text between two "$": a name, or a name with an argument list.
std::string keth_implementation::eval_call(const std::string& e)
{
    std::size_t open = e.find('(');
    if (open == npos)
        return eval_function(e);
    std::size_t close = e.find(')', open + 1);
    if (close == npos) {
        gi->debug_print("No matching right paren in " + e);
        return "";
    }
    return call_function(e.substr(0, open), split_f_args(e.substr(open + 1, close - open - 1)));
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
