// arithmetic.h: Quest 4's arithmetic expressions, "(1 + %a%) * -2", read and written back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// + - * / on decimal numbers with the usual precedence, left to right within a level, signs
// and nested brackets. Nothing when the text is no such expression, divides by zero, or
// nests more than a bounded depth.
std::optional<double> eval_arithmetic(std::string_view text);

// The shortest text that reads back as the value: "4", "-2.5", "0.1".
std::string format_number(double value);

// A numeric variable's value for an expression's result: truncated, saturated at int's range.
int number_to_int(double value);

// Every "{expression}" of text replaced by its value, once expand has put in its variables;
// "{{" and "}}" are literal braces. An expression that cannot be evaluated stays as written,
// and the first such is kept in bad.
std::string expand_braced_expressions(const std::string& text,
                                      const std::function<std::string(const std::string&)>& expand,
                                      std::string* bad);
