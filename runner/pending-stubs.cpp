// pending-stubs.cpp: TEMPORARY weak stand-ins so that every folder links while the others
// are still being written. A real definition anywhere replaces its stand-in. Delete this
// file once every operation exists.
#include <cstdlib>
#include <cstdio>

#include "commands/match.h"
#include "gamefile/readfile.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "state/state-io.h"
#include "util/keth-util.h"

#define PENDING __attribute__((weak))

namespace {
[[noreturn]] void pending(const char* what)
{
    // The name goes in as an argument for %s, not as the format. stderr is not fully buffered, so
    // the text gets out before abort, which need not flush open streams.
    std::fprintf(stderr, "not written yet: %s\n", what);
    // abort raises SIGABRT without unwinding, so no destructors run and no catch clause for game
    // errors can turn the call into a quietly ended turn. The stack stays intact for a debugger,
    // which shows the caller that the message leaves out.
    std::abort();
}
}  // namespace

// util
PENDING bool is_white(char) { pending("is_white"); }
// Parameters stay unnamed because no body reads them; names would only draw unused-parameter
// warnings.
PENDING bool is_digit(char) { pending("is_digit"); }
PENDING bool is_lower(char) { pending("is_lower"); }
PENDING bool is_upper(char) { pending("is_upper"); }
PENDING char to_lower(char) { pending("to_lower"); }
PENDING char to_upper(char) { pending("to_upper"); }
// If a function becomes inline in one of the included headers, its entry here has to go at once:
// weak or not, a second definition in the same translation unit does not compile.
PENDING bool iequals(std::string_view, std::string_view) { pending("iequals"); }
PENDING bool istarts_with(std::string_view, std::string_view) { pending("istarts_with"); }
PENDING bool iends_with(std::string_view, std::string_view) { pending("iends_with"); }
// get_status_vars calls this with three arguments, so the bool has a default in the header. A
// default may be given only once per scope, which is why the definition here does not repeat it.
PENDING std::string next_token(const std::string&, unsigned&, unsigned&, bool) { pending("next_token"); }
// The two unsigned references carry the position from token to token: get_status_vars starts both
// at 0 for each line, calls this once, then hands the same pair to next_token.
PENDING std::string first_token(const std::string&, unsigned&, unsigned&) { pending("first_token"); }
PENDING std::string get_token(const std::string&, bool) { pending("get_token"); }
PENDING std::string nth_token(const std::string&, int) { pending("nth_token"); }
PENDING bool find_token(const std::string&, const std::string&, unsigned&, unsigned&, bool) { pending("find_token"); }
PENDING std::string trim(const std::string&, trim_mode) { pending("trim"); }
PENDING bool is_param(const std::string&) { pending("is_param"); }
// get_status_vars calls this only after is_param has accepted the token; otherwise it reports the
// line and leaves the pattern empty.
PENDING std::string param_contents(const std::string&) { pending("param_contents"); }
PENDING std::string strip_brackets(const std::string&) { pending("strip_brackets"); }
PENDING std::vector<std::string> split_param(const std::string&) { pending("split_param"); }
PENDING std::vector<std::string> split_f_args(const std::string&) { pending("split_f_args"); }
PENDING bool braces_balanced(const std::string&) { pending("braces_balanced"); }
PENDING int brace_depth(const std::string&, int) { pending("brace_depth"); }
PENDING int eval_int(const std::string&) { pending("eval_int"); }
PENDING int parse_int(const std::string&) { pending("parse_int"); }
PENDING std::string string_int(int) { pending("string_int"); }
PENDING std::string lcase(const std::string&) { pending("lcase"); }
PENDING std::string ucase(const std::string&) { pending("ucase"); }
PENDING std::string pcase(const std::string&) { pending("pcase"); }
PENDING bool starts_with(const std::string&, const std::string&) { pending("starts_with"); }
PENDING bool ends_with(const std::string&, const std::string&) { pending("ends_with"); }
PENDING std::string nonparam(const std::string&, const std::string&) { pending("nonparam"); }

// interface
PENDING void KethInterface::print_formatted(const std::string&, bool) { pending("print_formatted"); }

// gamefile
PENDING reserved_words::reserved_words(const char* const*) { pending("reserved_words"); }
PENDING bool reserved_words::has(const std::string&) const { pending("reserved_words::has"); }
PENDING bool reserved_words::operator[](const std::string&) const { pending("reserved_words[]"); }
// The stream reference is never produced, so nothing chained after this insertion runs.
PENDING std::ostream& operator<<(std::ostream&, const KethBlock&) { pending("block <<"); }
PENDING std::string block_text(const KethBlock&) { pending("block_text"); }
// This constructor has no initializer list, so it compiles only while the bases and members of
// KethFile can be default-initialized. The same holds for the other constructors below; a new
// reference member without an initializer would break the build here.
PENDING KethFile::KethFile(const std::vector<std::string>&) { pending("KethFile(lines)"); }
// Callers such as get_status_vars use the count as the exclusive bound for block: a count of 3
// means indexes 0, 1 and 2, and 0 means that block is not called.
PENDING unsigned KethFile::block_count(const std::string&) const { pending("block_count"); }
// The result is a reference that get_status_vars holds through a whole loop pass, so a definition
// must return a block that outlives the call, not a local one.
PENDING const KethBlock& KethFile::block(const std::string&, unsigned) const { pending("block"); }
PENDING const KethBlock* KethFile::find_by_name(const std::string&, const std::string&) const { pending("find_by_name"); }
PENDING void KethFile::register_block(const std::string&, const std::string&) { pending("register_block"); }
PENDING bool KethFile::get_obj_property(const std::string&, const std::string&, std::string&) const { pending("KethFile::get_obj_property"); }
PENDING bool KethFile::get_obj_action(const std::string&, const std::string&, std::string&) const { pending("KethFile::get_obj_action"); }
// With a void return, an answer can come back only through the bool and string references, so
// callers must look at those, unlike get_obj_property with its bool result.
PENDING void KethFile::get_type_property(const std::string&, const std::string&, bool&, std::string&) const { pending("get_type_property"); }
PENDING void KethFile::get_type_action(const std::string&, const std::string&, bool&, std::string&) const { pending("get_type_action"); }
PENDING std::string KethFile::static_ivar_lookup(const std::string&) const { pending("static_ivar_lookup"); }
PENDING std::string KethFile::static_svar_lookup(const std::string&) const { pending("static_svar_lookup"); }
PENDING std::string KethFile::eval_static_refs(const std::string&) const { pending("eval_static_refs"); }
PENDING std::set<std::string> KethFile::get_obj_keys(const std::string&) const { pending("get_obj_keys"); }
// This one adds to a set the caller supplies, where get_obj_keys returns a new set by value.
PENDING void KethFile::get_type_keys(const std::string&, std::set<std::string>&) const { pending("get_type_keys"); }
PENDING std::ostream& operator<<(std::ostream&, const KethFile&) { pending("file <<"); }
PENDING KethFile load_game_file(KethInterface*, const std::string&) { pending("load_game_file"); }
PENDING std::vector<std::string> split_lines(const std::string&) { pending("split_lines"); }
PENDING bool preprocess(std::vector<std::string>&, std::vector<std::string>&) { pending("preprocess"); }
PENDING bool decode_compiled(const std::string&, std::vector<std::string>&) { pending("decode_compiled"); }
PENDING void make_block(KethFile&, const std::vector<std::string>&, const std::string&, unsigned, bool, const reserved_words&, const reserved_words&) { pending("make_block"); }

// state
PENDING PropertyRecord::PropertyRecord(std::string, std::string) { pending("PropertyRecord"); }
PENDING ExitRecord::ExitRecord(std::string, std::string) { pending("ExitRecord"); }
PENDING unsigned SVarRecord::size() const { pending("SVarRecord::size"); }
// size is unsigned but max is a signed int. Comparing them directly converts max to unsigned, so a
// value of -1 would count as the largest one.
PENDING int SVarRecord::max() const { pending("SVarRecord::max"); }
PENDING std::string SVarRecord::get(unsigned) const { pending("SVarRecord::get"); }
PENDING void SVarRecord::set(unsigned, const std::string&) { pending("SVarRecord::set"); }
PENDING unsigned IVarRecord::size() const { pending("IVarRecord::size"); }
PENDING int IVarRecord::max() const { pending("IVarRecord::max"); }
PENDING int IVarRecord::get(unsigned) const { pending("IVarRecord::get"); }
PENDING void IVarRecord::set(unsigned, int) { pending("IVarRecord::set"); }
PENDING KethState::KethState(KethInterface*, const KethFile&) { pending("KethState(gi, gf)"); }
// Each put overload names its parameter type in the message, so the output alone tells which one
// was reached.
PENDING KethOutputStream& KethOutputStream::put(const std::string&) { pending("put(string)"); }
PENDING KethOutputStream& KethOutputStream::put(char) { pending("put(char)"); }
PENDING KethOutputStream& KethOutputStream::put(int) { pending("put(int)"); }
PENDING KethOutputStream& KethOutputStream::put(unsigned int) { pending("put(unsigned)"); }
// Separate overloads for int, unsigned int and unsigned long give those types an exact match. A
// long or unsigned long long argument has no best candidate and is rejected as ambiguous.
PENDING KethOutputStream& KethOutputStream::put(unsigned long) { pending("put(unsigned long)"); }
PENDING void KethOutputStream::write_out(const std::string&, const std::string&) { pending("write_out"); }
PENDING std::string KethOutputStream::bytes() const { pending("bytes"); }
// All six write_record overloads print the same text; the backtrace tells which record type was
// being written.
PENDING void write_record(KethOutputStream&, const PropertyRecord&) { pending("write_record"); }
PENDING void write_record(KethOutputStream&, const ObjectRecord&) { pending("write_record"); }
PENDING void write_record(KethOutputStream&, const ExitRecord&) { pending("write_record"); }
PENDING void write_record(KethOutputStream&, const TimerRecord&) { pending("write_record"); }
PENDING void write_record(KethOutputStream&, const SVarRecord&) { pending("write_record"); }
PENDING void write_record(KethOutputStream&, const IVarRecord&) { pending("write_record"); }
PENDING std::ostream& operator<<(std::ostream&, const KethState&) { pending("state <<"); }
PENDING void write_state(KethOutputStream&, const KethState&) { pending("write_state"); }
PENDING void save_state(const std::string&, const std::string&, const KethState&) { pending("save_state"); }

// commands: free parts
PENDING match_binding::match_binding(std::string, unsigned) { pending("match_binding"); }
PENDING void match_binding::set(std::string, unsigned) { pending("match_binding::set"); }
PENDING match_rv::match_rv(bool, const match_rv&) { pending("match_rv"); }
PENDING std::ostream& operator<<(std::ostream&, const match_binding&) { pending("binding <<"); }
// Argument-dependent lookup finds this operator through the vector's element type, even from
// inside a namespace that has its own operator<<.
PENDING std::ostream& operator<<(std::ostream&, const std::vector<match_binding>&) { pending("bindings <<"); }
PENDING std::ostream& operator<<(std::ostream&, const match_rv&) { pending("match_rv <<"); }
PENDING match_rv match_command(const std::string&, const std::string&) { pending("match_command"); }
// The match_rv comes in by value, so a call works on its own copy and the caller's object stays as
// it was.
PENDING match_rv match_command_at(const std::string&, unsigned, const std::string&, unsigned, match_rv) { pending("match_command_at"); }

// engine
using ki = keth_implementation;
using svec = std::vector<std::string>;
using pairs = std::vector<std::vector<std::string>>;
// make_runner creates a keth_implementation, and its vtable refers to each virtual override
// whether or not it is called. The link therefore needs a definition for each of them, even in a
// program that never runs a command.
PENDING void ki::run_command(const std::string&) { pending("run_command"); }
// panes.cpp defines this and the next three pane queries without the weak attribute, so its
// versions win when it is linked in. A pane query can still abort under another name, for instance
// list_contents.
PENDING pairs ki::get_inventory() { pending("get_inventory"); }
PENDING pairs ki::get_room_contents() { pending("get_room_contents"); }
PENDING svec ki::get_status_vars() { pending("get_status_vars"); }
PENDING std::vector<bool> ki::get_valid_exits() { pending("get_valid_exits"); }
PENDING void ki::tick_timers() { pending("tick_timers"); }
// Nothing is returned: front ends read start_outcome afterwards. Its started flag begins as false,
// so a definition has to set it when the game starts.
PENDING void ki::set_game(const std::string&) { pending("set_game"); }
PENDING bool ki::get_obj_property(const std::string&, const std::string&, std::string&) { pending("get_obj_property"); }
PENDING bool ki::has_obj_property(const std::string&, const std::string&) { pending("has_obj_property"); }
PENDING bool ki::get_obj_action(const std::string&, const std::string&, std::string&) { pending("get_obj_action"); }
PENDING bool ki::has_obj_action(const std::string&, const std::string&) { pending("has_obj_action"); }
PENDING void ki::set_obj_property(const std::string&, const std::string&) { pending("set_obj_property"); }
PENDING void ki::set_obj_action(const std::string&, const std::string&) { pending("set_obj_action"); }
PENDING std::string ki::get_obj_parent(const std::string&) { pending("get_obj_parent"); }
PENDING std::string ki::displayed_name(const std::string&) { pending("displayed_name"); }
// Both parameters are strings, so swapped arguments compile without complaint.
PENDING void ki::move(const std::string&, const std::string&) { pending("move"); }
PENDING void ki::goto_room(const std::string&) { pending("goto_room"); }
PENDING void ki::run_script(const std::string&) { pending("run_script"); }
// The second overload differs by a non-const string reference, so it cannot take a temporary or a
// literal there.
PENDING void ki::run_script(const std::string&, std::string&) { pending("run_script"); }
PENDING bool ki::eval_conds(const std::string&) { pending("eval_conds"); }
PENDING bool ki::eval_cond(const std::string&) { pending("eval_cond"); }
// get_status_vars passes its text here after filling the template, so the inserted value is
// evaluated too. For the template "! coin*s*" the argument is "3 coins" when the variable is 3 and
// "1 coin" when it is 1.
PENDING std::string ki::eval_string(const std::string&) { pending("eval_string"); }
PENDING std::string ki::eval_param(const std::string&) { pending("eval_param"); }
PENDING void ki::print_eval(const std::string&) { pending("print_eval"); }
PENDING void ki::print_eval_capfirst(const std::string&) { pending("print_eval_capfirst"); }
PENDING int ki::get_ivar(const std::string&) { pending("get_ivar"); }
PENDING int ki::get_ivar(const std::string&, int) { pending("get_ivar"); }
PENDING std::string ki::get_svar(const std::string&) { pending("get_svar"); }
PENDING std::string ki::get_svar(const std::string&, int) { pending("get_svar"); }
PENDING void ki::set_ivar(const std::string&, int) { pending("set_ivar"); }
// Both numbers are ints, so the compiler cannot catch them being swapped; in the matching set_svar
// the int and the string differ in type and a swap fails to compile.
PENDING void ki::set_ivar(const std::string&, int, int) { pending("set_ivar"); }
PENDING void ki::set_svar(const std::string&, const std::string&) { pending("set_svar"); }
PENDING void ki::set_svar(const std::string&, int, const std::string&) { pending("set_svar"); }
PENDING void ki::run_procedure(const std::string&) { pending("run_procedure"); }
PENDING std::string ki::call_function(const std::string&, const svec&) { pending("call_function"); }
PENDING std::string ki::eval_function(const std::string&) { pending("eval_function"); }
PENDING bool ki::try_block_commands(const std::string&, const KethBlock*, bool) { pending("try_block_commands"); }
PENDING void ki::bind_match_variables(const std::vector<match_binding>&) { pending("bind_match_variables"); }
PENDING std::string ki::substitute_synonyms(const std::string&) { pending("substitute_synonyms"); }
// The bindings come in by non-const reference and may be changed in place, whereas
// bind_match_variables only reads them.
PENDING bool ki::resolve_bindings(std::vector<match_binding>&, bool) { pending("resolve_bindings"); }
PENDING bool ki::resolve_bindings_in_scope(std::vector<match_binding>&, const svec&, bool) { pending("resolve_bindings_in_scope"); }
PENDING bool ki::match_object(const std::string&, const std::string&, bool) { pending("match_object"); }
// Serves both the inventory pane, with the literal name "inventory", and the room pane, with the
// current location.
PENDING pairs ki::list_contents(const std::string&) { pending("list_contents"); }
PENDING bool ki::interpret_command(const std::string&, bool, bool) { pending("interpret_command"); }
// get_valid_exits calls this once for each of the eleven directions, leaving out the pointer, and
// takes an empty string to mean that there is no open exit.
PENDING std::string ki::exit_destination(const std::string&, const std::string&, bool*) { pending("exit_destination"); }
PENDING bool ki::try_movement(const std::string&) { pending("try_movement"); }
// The set functions from here to set_lookdesc_var take no arguments and return nothing, so
// whatever they depend on must be up to date before the call.
PENDING void ki::set_room_vars() { pending("set_room_vars"); }
PENDING void ki::set_object_vars() { pending("set_object_vars"); }
PENDING void ki::set_doorway_vars() { pending("set_doorway_vars"); }
PENDING void ki::set_lookdesc_var() { pending("set_lookdesc_var"); }
PENDING void ki::describe_room() { pending("describe_room"); }
PENDING void ki::display_error(const std::string&, const std::string&) { pending("display_error"); }
