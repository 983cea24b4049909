// keth-impl.h: the engine, and the map of where each of its operations lives.
#pragma once

#include <string>
#include <vector>

#include "commands/match.h"
#include "gamefile/kethfile.h"
#include "runner/LimitStack.h"
#include "runner/keth-runner.h"
#include "state/keth-state.h"

class keth_implementation : public KethRunner {
public:
    // runner/keth-runner.cpp
    explicit keth_implementation(KethInterface* gi);

    // Runner operations, in slot order.
    void run_command(const std::string& line) override;            // runner/turn.cpp
    std::vector<std::vector<std::string>> get_inventory() override;  // runner/panes.cpp
    std::vector<std::vector<std::string>> get_room_contents() override;
    std::vector<std::string> get_status_vars() override;
    std::vector<bool> get_valid_exits() override;
    void tick_timers() override;                                    // runner/timers.cpp
    ~keth_implementation() override = default;
    void set_game(const std::string& filename) override;            // runner/start.cpp

    KethFile gf;
    bool dont_process = false;
    LimitStack<KethState> undo_buffer{20};
    std::vector<std::string> current_args;
    KethState state;

    // Nesting depth of run_script, bounded so that a recursive game cannot overflow the stack.
    int script_depth = 0;
    // Statements still allowed in this front-end call; negative means no limit. Only the
    // fuzz harness sets it, so that a game's endless loop does not look like a hang.
    long long statement_budget = -1;

    // state/objects.cpp
    bool get_obj_property(const std::string& obj, const std::string& prop, std::string& value);
    bool has_obj_property(const std::string& obj, const std::string& prop);
    bool get_obj_action(const std::string& obj, const std::string& action, std::string& script);
    bool has_obj_action(const std::string& obj, const std::string& action);
    void set_obj_property(const std::string& obj, const std::string& text);
    void set_obj_action(const std::string& obj, const std::string& text);
    std::string get_obj_parent(const std::string& obj);
    std::string displayed_name(const std::string& obj);
    void move(const std::string& obj, const std::string& dest);
    void goto_room(const std::string& room);

    // script/statements.cpp
    void run_script(const std::string& line);
    void run_script(const std::string& line, std::string& return_value);

    // script/conditions.cpp
    bool eval_conds(const std::string& text);
    bool eval_cond(const std::string& text);

    // script/expressions.cpp
    std::string eval_string(const std::string& text);
    // Requires is_param(param): callers check first.
    std::string eval_param(const std::string& param);
    void print_eval(const std::string& text);
    void print_eval_capfirst(const std::string& text);

    // script/variables.cpp
    int get_ivar(const std::string& name);
    int get_ivar(const std::string& name, int index);
    std::string get_svar(const std::string& name);
    std::string get_svar(const std::string& name, int index);
    void set_ivar(const std::string& name, int value);
    void set_ivar(const std::string& name, int index, int value);
    void set_svar(const std::string& name, const std::string& value);
    void set_svar(const std::string& name, int index, const std::string& value);

    // script/functions.cpp
    void run_procedure(const std::string& name);
    std::string call_function(const std::string& name, const std::vector<std::string>& args);
    std::string eval_function(const std::string& name);

    // commands/patterns.cpp
    bool try_block_commands(const std::string& command, const KethBlock* block,
                            bool exact_names);
    void bind_match_variables(const std::vector<match_binding>& bindings);

    // commands/resolve.cpp
    std::string substitute_synonyms(const std::string& command);
    bool resolve_bindings(std::vector<match_binding>& bindings, bool exact_names);
    bool resolve_bindings_in_scope(std::vector<match_binding>& bindings,
                                   const std::vector<std::string>& scope, bool exact_names);
    bool match_object(const std::string& text, const std::string& obj, bool exact_names);
    std::vector<std::vector<std::string>> list_contents(const std::string& place);

    // commands/verbs.cpp
    bool interpret_command(const std::string& command, bool from_exec, bool normal);

    // commands/exits.cpp
    // is_script, when given, is set exactly when the result is an exit's script.
    std::string exit_destination(const std::string& room, const std::string& direction,
                                 bool* is_script = nullptr);
    bool try_movement(const std::string& command);

    // commands/describe.cpp
    void set_room_vars();
    void set_object_vars();
    void set_doorway_vars();
    void set_lookdesc_var();
    void describe_room();

    // commands/messages.cpp
    void display_error(const std::string& name, const std::string& object);
};
