// keth-runner.h: the interface through which a front end drives the interpreter.
#pragma once

#include <atomic>
#include <string>
#include <vector>

class KethInterface;

// What the player chose on the command line, set by the front end before set_game and kept
// for the whole run (restart and restore keep it). Each rule or feature that depends on one
// of these reads it at the one place where the behaviour lives.
struct KethSettings {
    // Quest's own rules where they differ from Keth's defaults.
    bool quest_rules = false;
    // Folders searched for included libraries after the game's own folder, in order.
    std::vector<std::string> library_path;
    // A transcript to keep from the game's introduction on; empty for none.
    std::string transcript_file;
};

// What set_game made of the game file: the one answer both front ends decide from.
struct KethStartOutcome {
    bool started = false;
    // Why not, when not started: the loading or start error's message. A front end that
    // knows better why the file gave nothing (it could not be opened) says that instead.
    std::string error;
};

// Errors a game can cause end the turn, the tick or the start inside these operations;
// anything else that escapes them is a fault of the interpreter itself.
class KethRunner {
public:
    explicit KethRunner(KethInterface* gi) : gi(gi) {}

    virtual void run_command(const std::string& line) = 0;
    // [display name, display type] pairs.
    virtual std::vector<std::vector<std::string>> get_inventory() = 0;
    virtual std::vector<std::vector<std::string>> get_room_contents() = 0;
    virtual std::vector<std::string> get_status_vars() = 0;
    // Eleven flags: northwest, north, northeast, west, out, east, southwest, south,
    // southeast, up, down.
    virtual std::vector<bool> get_valid_exits() = 0;
    virtual void tick_timers() = 0;
    virtual ~KethRunner() = default;
    virtual void set_game(const std::string& filename) = 0;
    // Replaces the running game's state by a saved one: empty on success (after "Restored."
    // and the room's description), else the one-line reason, with the game unchanged.
    virtual std::string restore_game(const std::string& filename) = 0;
    // False before a game has started and after it has ended.
    virtual bool game_running() const = 0;
    // The current room's displayed name (its alias, else its name).
    virtual std::string room_name() = 0;

    KethSettings settings;

    // Valid once set_game has returned.
    const KethStartOutcome& start_outcome() const { return start_outcome_; }

    // Abandons the call that is running at its next statement, as its statement bound
    // would; safe to call from a signal handler. A call that starts later is not affected.
    void interrupt() { interrupted_.store(true, std::memory_order_relaxed); }
    bool interrupt_requested() const { return interrupted_.load(std::memory_order_relaxed); }
    void clear_interrupt() { interrupted_.store(false, std::memory_order_relaxed); }

protected:
    KethInterface* gi;  // not owned
    KethStartOutcome start_outcome_;

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "interrupt() runs in signal handlers");
    std::atomic<bool> interrupted_{false};
};

// The open exits as short direction names ("n, ne, e, ..., up, down, out"), for a status
// line; empty when there is none.
std::string short_exit_names(const std::vector<bool>& valid_exits);

// The caller owns the result.
KethRunner* make_runner(KethInterface* gi);
