// keth-error.h: the errors a game can cause, and running one call that stops at them.
#pragma once

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

// Ends loading or starting a game, or the turn of a malformed pattern; carries its message.
class KethError : public std::runtime_error {
public:
    explicit KethError(const std::string& message) : std::runtime_error(message) {}
};

// What a game that outgrows memory is told, in place of the library's "std::bad_alloc".
inline constexpr const char* out_of_memory_message = "Not enough memory for the game";

// Runs call; the message of the game error that stopped it, or nothing when it finished.
// Logic errors are the interpreter's own faults and go on to the front end.
template <class Call>
std::optional<std::string> game_error_of(Call&& call)
{
    try {
        call();
    } catch (const KethError& e) {
        return std::string(e.what());
    } catch (const std::bad_alloc&) {
        return std::string(out_of_memory_message);
    }
    return std::nullopt;
}
