// keth-impl.h: the engine, and the map of where each of its operations lives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "commands/match.h"
#include "commands/places.h"
#include "commands/room-list.h"
#include "gamefile/kethfile.h"
#include "runner/LimitStack.h"
#include "runner/keth-runner.h"
#include "state/keth-state.h"

// A room's exit in one direction as it is now (commands/exits.cpp).
struct ExitFound {
    std::string destination;  // the room it leads to, or its script; "" for no exit
    bool is_script = false;
    bool locked = false;      // a Quest 4 locked exit: listed, but refused
    std::string message;      // a locked exit's own refusal; "" for the standard one
};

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
    std::string room_name() override;
    void tick_timers() override;                                    // runner/timers.cpp
    ~keth_implementation() override = default;
    void set_game(const std::string& filename) override;            // runner/start.cpp
    std::string restore_game(const std::string& filename) override;  // runner/player-commands.cpp
    bool game_running() const override;

    KethFile gf;
    bool dont_process = false;
    LimitStack<KethState> undo_buffer{20};
    std::vector<std::string> current_args;
    KethState state;

    // The object or room whose action is running ($thisobject$); "" outside every action.
    std::string this_object;
    // The engine's free helpers (file-private in the files below) report through it too.
    using KethRunner::gi;

    // Guards and the harnesses' hooks: no game state, so undo and saved states never see them.
    // Nesting depth of run_script, bounded so that a recursive game cannot overflow the stack;
    // the stack test reads it.
    int script_depth = 0;
    // The quit verb calls this when it is set, std::exit(0) otherwise: the fuzz harness and
    // the tests cannot let a typed "quit" end their process.
    std::function<void()> quit_hook;
    // The statements one front-end call may run before the rest of it is abandoned, so that
    // a game's endless loop cannot hang the player; the busiest turn of the corpus runs about
    // 1,600. A harness may lower it. runner/call-bound.cpp spends it.
    long long statement_limit = 10'000'000;
    // Statements still allowed in this call; negative outside a call, where scripts run
    // unbounded.
    long long statement_budget = -1;

    // runner/call-bound.cpp
    // Front-end calls open now, and what the outermost one is ("turn", "tick", "start").
    int front_end_calls = 0;
    const char* call_kind = "call";
    // Counts one statement against the budget; false once the budget is spent or the player
    // has interrupted the call, saying so the first time.
    bool statement_allowed();

    // runner/start.cpp
    // Loads the file and starts its game, throwing the error that stops it; set_game
    // records the outcome.
    void start_game(const std::string& filename);
    // From the initial state on, as set_game starts a loaded game: intro, start script, room.
    void play_from_start();
    // The game file as the front end named it, and the state its game starts from.
    std::string game_file;
    KethState initial_state;

    // runner/player-commands.cpp
    // The "/" commands, tried before anything else in a turn; true when line was one.
    bool try_slash_command(const std::string& line);
    // save, restore, restart and transcript, tried just before "badcommand".
    bool try_player_command(const std::string& line);
    void command_undo();
    // Empty on success, else the reason the file could not be started.
    std::string open_transcript(const std::string& filename);
    // Set when a restore or restart replaced the game during a turn: the turn's remaining
    // steps belong to the game that was replaced.
    bool turn_replaced = false;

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
    // The text of each place objects were moved to, which the records that name it share:
    // the objects of a room then hold its name once, and the room's listing compares one
    // text in memory at hand rather than one of each object's own. No game state; bounded.
    std::unordered_map<std::string, SharedText> place_texts;
    // The object whose file block answers for obj: the original of a clone, else obj.
    std::string clone_origin(const std::string& obj);
    // False, with nothing changed, when the state has no room left for the clone.
    bool clone_object(const ObjectRecord& original, const std::string& name,
                      const std::string& room);
    // A room or object as the file names it, so that later comparisons hold however a
    // script spelled it (Quest's names ignore case); any other name as it is.
    std::string file_name(const std::string& name);
    void goto_room(const std::string& name);
    void run_room_script(const std::string& room);
    // Sets a bare property ("visited", "seen") unless the object has it already.
    void mark_once(const std::string& obj, const std::string& prop);
    static constexpr int visited_after_description_version = 410;

    // script/statements.cpp
    void run_script(const std::string& line);
    void run_script(const std::string& line, std::string& return_value);
    // The statement of a line as run_script finds it, read once for a loop's body.
    struct line_statement {
        // Null for an empty line and for braces.
        void (keth_implementation::*handler)(const std::string&, unsigned, std::string&) =
            nullptr;
        unsigned keyword_end = 0;
        bool braced = false;
    };
    line_statement find_line_statement(const std::string& line);
    // run_script(body) with the body's statement already found.
    void run_loop_body(const std::string& body, const line_statement& statement);
    // What run_script checks on entering a level, script_depth already counting it: false
    // when the script is abandoned there (too deep, or the statement budget spent).
    bool enter_script_level(std::string_view line);
    // Statement handlers: pos is the end of the keyword; return_value is the caller's.
    void statement_unrecognized(const std::string& line, unsigned pos, std::string& return_value);

    // script/statements-output.cpp
    void statement_background(const std::string& line, unsigned pos, std::string& return_value);
    void statement_clear(const std::string& line, unsigned pos, std::string& return_value);
    void statement_media(const std::string& line, unsigned pos, std::string& return_value);
    void statement_debug(const std::string& line, unsigned pos, std::string& return_value);
    void statement_displaytext(const std::string& line, unsigned pos, std::string& return_value);
    void statement_dontprocess(const std::string& line, unsigned pos, std::string& return_value);
    void statement_foreground(const std::string& line, unsigned pos, std::string& return_value);
    void statement_msg(const std::string& line, unsigned pos, std::string& return_value);
    void statement_pause(const std::string& line, unsigned pos, std::string& return_value);
    void statement_playerlose(const std::string& line, unsigned pos, std::string& return_value);
    void statement_playerwin(const std::string& line, unsigned pos, std::string& return_value);
    void statement_say(const std::string& line, unsigned pos, std::string& return_value);
    void statement_speak(const std::string& line, unsigned pos, std::string& return_value);
    void statement_stop(const std::string& line, unsigned pos, std::string& return_value);
    void statement_wait(const std::string& line, unsigned pos, std::string& return_value);

    // script/statements-flow.cpp
    void statement_choose(const std::string& line, unsigned pos, std::string& return_value);
    void statement_do(const std::string& line, unsigned pos, std::string& return_value);
    void statement_doaction(const std::string& line, unsigned pos, std::string& return_value);
    void statement_exec(const std::string& line, unsigned pos, std::string& return_value);
    void statement_for(const std::string& line, unsigned pos, std::string& return_value);
    void statement_goto(const std::string& line, unsigned pos, std::string& return_value);
    void statement_if(const std::string& line, unsigned pos, std::string& return_value);
    void statement_repeat(const std::string& line, unsigned pos, std::string& return_value);
    void statement_return(const std::string& line, unsigned pos, std::string& return_value);

    // script/statements-objects.cpp
    void statement_action(const std::string& line, unsigned pos, std::string& return_value);
    void statement_clone(const std::string& line, unsigned pos, std::string& return_value);
    void statement_conceal(const std::string& line, unsigned pos, std::string& return_value);
    void statement_create(const std::string& line, unsigned pos, std::string& return_value);
    void statement_flag(const std::string& line, unsigned pos, std::string& return_value);
    void statement_give(const std::string& line, unsigned pos, std::string& return_value);
    void statement_hide(const std::string& line, unsigned pos, std::string& return_value);
    void statement_lose(const std::string& line, unsigned pos, std::string& return_value);
    void statement_move(const std::string& line, unsigned pos, std::string& return_value);
    void statement_property(const std::string& line, unsigned pos, std::string& return_value);
    void statement_reveal(const std::string& line, unsigned pos, std::string& return_value);
    void statement_show(const std::string& line, unsigned pos, std::string& return_value);
    void statement_timeroff(const std::string& line, unsigned pos, std::string& return_value);
    void statement_timeron(const std::string& line, unsigned pos, std::string& return_value);

    // script/statements-exits.cpp
    void statement_destroy(const std::string& line, unsigned pos, std::string& return_value);
    void statement_lock(const std::string& line, unsigned pos, std::string& return_value);
    void statement_unlock(const std::string& line, unsigned pos, std::string& return_value);

    // script/statements-select.cpp
    void statement_select(const std::string& line, unsigned pos, std::string& return_value);

    // script/statements-vars.cpp
    void statement_dec(const std::string& line, unsigned pos, std::string& return_value);
    void statement_enter(const std::string& line, unsigned pos, std::string& return_value);
    void statement_inc(const std::string& line, unsigned pos, std::string& return_value);
    void statement_set(const std::string& line, unsigned pos, std::string& return_value);
    void statement_setstring(const std::string& line, unsigned pos, std::string& return_value);
    void statement_setvar(const std::string& line, unsigned pos, std::string& return_value);

    // script/conditions.cpp
    bool eval_conds(const std::string& text);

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
    // call: a procedure's name, or its name and "(" arguments ")".
    void run_procedure_call(const std::string& call);
    // Runs one of obj's actions, with obj as $thisobject$ until it ends.
    void run_obj_action(const std::string& obj, const std::string& script);
    std::string call_function(const std::string& name, const std::vector<std::string>& args);
    std::string eval_function(const std::string& name);

    // script/builtins.cpp
    // False when name is no built-in function; result is then untouched.
    bool eval_builtin(const std::string& name, std::string& result);

    // commands/patterns.cpp
    // part: the block's own lines, its library lines, or all of them.
    bool try_block_commands(const std::string& command, const KethBlock* block,
                            bool exact_names, BlockPart part = BlockPart::all);

    // commands/resolve.cpp
    std::string substitute_synonyms(const std::string& command);
    bool resolve_bindings(std::vector<match_binding>& bindings, bool exact_names);
    bool resolve_bindings_in_scope(std::vector<match_binding>& bindings,
                                   const std::vector<std::string>& scope, bool exact_names);
    // depth: how far inside containers the listing has gone.
    std::vector<std::vector<std::string>> list_contents(const std::string& place, int depth = 0);

    // commands/verbs.cpp
    bool interpret_command(const std::string& command, bool from_exec, bool normal);
    // Run the object's action, or print its property, when it has one; false otherwise.
    bool try_obj_action(const std::string& obj, const std::string& action);
    bool try_obj_property(const std::string& obj, const std::string& prop);
    // The action of that name, else the property: "gain", "lose" and the like.
    bool try_obj_reaction(const std::string& obj, const std::string& name);
    void verb_look_at(const std::vector<std::string>& objects);
    // Looking at obj after opening it: its own description only, then what it holds.
    void look_at_object(const std::string& obj);
    void verb_examine(const std::vector<std::string>& objects);
    void verb_look(const std::vector<std::string>& objects);
    void verb_speak(const std::vector<std::string>& objects);

    // commands/exit-objects.cpp
    // Quest 4 names a room's exits "room.direction" (or "room.place"), each with a "to".
    std::vector<std::string> exit_objects(const std::string& room);
    bool exit_object_destination(const std::string& name, std::string& to);
    std::string find_exit_object(const std::string& from, const std::string& to);

    // commands/verbs-game.cpp
    // The verb lines of a Quest 4 game or room: "eat apple" runs the apple's eat action,
    // prints its eat text, or runs the verb's own script.
    bool try_game_verbs(const std::string& command, const KethBlock* block, bool exact_names,
                        BlockPart part = BlockPart::all);

    // commands/verbs-objects.cpp
    void verb_give(const std::vector<std::string>& objects);
    void verb_use_on(const std::vector<std::string>& objects);
    void verb_use(const std::vector<std::string>& objects);
    void verb_take(const std::vector<std::string>& objects);
    void verb_drop(const std::vector<std::string>& objects);

    // commands/verbs-info.cpp
    void verb_inventory(const std::vector<std::string>& objects);
    void verb_help(const std::vector<std::string>& objects);
    void verb_about(const std::vector<std::string>& objects);
    void verb_quit(const std::vector<std::string>& objects);

    // commands/stdverbs.cpp
    // Keth's stand-in for a missing stdverbs.lib: several commands on one line, and
    // refusals for common verbs; false when it does not apply to command.
    bool try_stdverbs_standin(const std::string& command);

    // commands/containers.cpp (Quest 4 games from ASL 391)
    bool container_open(const std::string& obj);
    // Open or transparent, looked at, and not hidden: what is inside can be seen.
    bool shows_contents(const std::string& container);
    // The room or "inventory" where what sits in parent is seen, following open (or
    // transparent) containers that have been looked at; "" when a closed one is in the way.
    std::string visible_place(const std::string& parent);
    void show_contents(const std::string& container);
    bool in_container(const std::string& obj);
    bool take_out_first(const std::string& obj);
    void verb_open(const std::vector<std::string>& objects);
    void verb_close(const std::vector<std::string>& objects);
    void verb_put(const std::vector<std::string>& objects);
    void verb_remove_from(const std::vector<std::string>& objects);
    void verb_take_from(const std::vector<std::string>& objects);
    void statement_open(const std::string& line, unsigned pos, std::string& return_value);
    void statement_close(const std::string& line, unsigned pos, std::string& return_value);
    void statement_add(const std::string& line, unsigned pos, std::string& return_value);
    void statement_remove(const std::string& line, unsigned pos, std::string& return_value);

    // commands/exits.cpp
    // is_script, when given, is set exactly when the result is an exit's script.
    std::string exit_destination(const std::string& room, const std::string& direction,
                                 bool* is_script = nullptr);
    ExitFound find_exit(const std::string& room, const std::string& direction);
    // Puts line in place of the room's record for direction, or adds it.
    void set_exit_record(const std::string& room, const std::string& direction,
                         const std::string& line);
    bool try_movement(const std::string& command);
    std::vector<PlaceExit> place_exits(const std::string& room);
    // A place as the room's list of places shows it.
    std::string place_display(const PlaceExit& place);

    // commands/describe.cpp
    void set_room_vars();
    void set_object_vars();
    // The room's objects as the lists last showed them, kept for as long as they hold.
    RoomListing room_listing;
    bool room_listing_holds() const;
    // Whether the listing holds and a change to obj's properties or actions cannot change it:
    // obj is not in the room.
    bool room_listing_ignores(const std::string& obj) const;
    // After a change, made while the listing held, that cannot change it: an object moved
    // between two other places, a property of an object not in the room.
    void keep_room_listing();
    // Loops (for, for each, repeat) running now; while one runs, moves out of the room are
    // tallied in room_list and the lists told once, when next read (no game state: the lists
    // written are the state's).
    int object_loops = 0;
    RoomListTally room_list;
    bool defer_room_list(const ObjectRecord& moved, bool was_in_room);
    void settle_room_list();
    void end_room_list_tally();
    void set_doorway_vars();
    void set_lookdesc_var();
    void describe_room();

    // commands/messages.cpp
    void display_error(const std::string& name, const std::string& object);
    // The game's own "error <name; text>", unexpanded; false when it has none.
    bool game_error_text(const std::string& name, std::string& text);
};
