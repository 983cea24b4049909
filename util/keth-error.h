// keth-error.h: the error that ends loading or starting a game; it carries only its message.
#pragma once

#include <stdexcept>
#include <string>

class KethError : public std::runtime_error {
public:
    explicit KethError(const std::string& message) : std::runtime_error(message) {}
};
