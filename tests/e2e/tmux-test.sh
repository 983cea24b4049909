#!/usr/bin/env bash
# tmux-test.sh: plays the real keth in a detached 80x24 tmux session and checks the screen:
# intro, echo, the input prompt, a choice menu, paging of long output, QUIT, Ctrl-C and the
# usage text, and that the terminal is usable afterwards.
# Usage: tmux-test.sh KETH
set -uo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 KETH" >&2
    exit 2
fi
keth="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
game="$here/terminal-test.asl"

# A server of our own, so that no other tmux session is touched.
socket="keth-e2e-$$"
session="keth-e2e-$$"
tm()
{
    tmux -L "$socket" "$@"
}
empty_game="$(mktemp --suffix=.asl)"
multi_game="$(mktemp --suffix=.asl)"
printf '%s\n' 'define game <Multi>' 'gametype multiplayer' 'start <hall>' 'end define' \
    'define room <hall>' 'look <Hall seen.>' 'end define' >"$multi_game"
work_dir="$(mktemp -d)"
# A folder of its own for the game that is saved: the saved game goes beside the game file.
play_dir="$(mktemp -d)"
cleanup()
{
    tm kill-session -t "$session" 2>/dev/null
    rm -f "$empty_game" "$multi_game"
    rm -rf "$work_dir"
    rm -rf "$play_dir"
}
trap cleanup EXIT

failures=0
checks=0
screen()
{
    tm capture-pane -p -t "$session"
}
fail()
{
    echo "FAIL: $1"
    echo "---- screen ----"
    screen
    echo "----------------"
    failures=$((failures + 1))
}
pass()
{
    checks=$((checks + 1))
}
# Waits up to 10 seconds for a line of the screen to match the extended regex.
wait_for()
{
    local pattern="$1" what="$2"
    for _ in $(seq 100); do
        if screen | grep -qE -- "$pattern"; then
            pass
            return 0
        fi
        sleep 0.1
    done
    fail "$what (waited for /$pattern/)"
    return 1
}
type_line()
{
    tm send-keys -t "$session" -l -- "$1"
    tm send-keys -t "$session" Enter
}
# The last non-empty line of the screen: the input window.
input_line()
{
    screen | sed '/^ *$/d' | tail -n 1
}
wait_input()
{
    local pattern="$1" what="$2"
    for _ in $(seq 100); do
        if input_line | grep -qE -- "$pattern"; then
            pass
            return 0
        fi
        sleep 0.1
    done
    fail "$what (input line: '$(input_line)')"
    return 1
}
check_terminal()
{
    local cmd="clear; stty -a | tr -s ' ;' '\n\n' | grep -xE -- '-?(echo|icanon)'"
    type_line "$cmd | sort | tr '\n' ' '; echo :stty"
    wait_for '^echo icanon :stty' "terminal has echo and icanon after $1"
}
start_keth()
{
    type_line "clear; $keth $* ; echo keth-exit=\$?"
}

tm new-session -d -s "$session" -x 80 -y 24 "env PS1='$ ' bash --norc --noprofile" || {
    echo "FAIL: cannot start tmux"
    exit 1
}
cd "$here" || exit 1

# Intro, the prompt in the input window, and the echo of a typed command.
start_keth "$game"
wait_for '^Terminal test intro\.$' "intro shown"
wait_input '^> *$' "input window shows the prompt"
type_line "hello there"
wait_for '^> hello there$' "typed command echoed in the story"
wait_input '^> *$' "prompt back after a command"

# The choice menu: question, numbered choices, its prompt, the answer.
type_line "pick"
wait_for '^Which colour\?$' "menu question"
wait_for '^2: Green$' "menu choices"
wait_input '^Choose \[1-2\]> *$' "menu prompt in the input window"
type_line "2"
wait_for '^Chosen: 2$' "menu answer shown"
wait_for '^You picked green\.$' "chosen script ran"

# 100 lines in a 24-line terminal: readable page by page with space, Enter and Page Down,
# and the prompt comes with the last page.
type_line "long"
wait_for '^Line 1 of the long text\.$' "first page of long output"
wait_input '^\[More\]' "paging hint"
keys=(Space Enter NPage Space Enter NPage Space Enter)
for key in "${keys[@]}"; do
    if screen | grep -q '^Line 100 of the long text\.$'; then
        break
    fi
    tm send-keys -t "$session" "$key"
    sleep 0.3
done
wait_for '^Line 100 of the long text\.$' "last page reached by paging keys"
wait_input '^> *$' "prompt with the last page"
type_line "after paging"
wait_for '^> after paging$' "typing works after paging"

# 300 lines of about 63 characters, more than GlkTerm keeps of a window: paging starts at
# line 1 and every line is on the screen at some time before the prompt comes back.
type_line "longer"
wait_for '^Line 1 of the longer text' "first page of a response longer than GlkTerm keeps"
seen_lines="$work_dir/seen"
: >"$seen_lines"
for turn in $(seq 60); do
    screen | sed -n 's/^Line \([0-9]*\) of the longer text.*/\1/p' >>"$seen_lines"
    if input_line | grep -qE '^> *$'; then
        break
    fi
    if [ $((turn % 2)) -eq 0 ]; then
        tm send-keys -t "$session" Space
    else
        tm send-keys -t "$session" Enter
    fi
    sleep 0.3
done
if [ "$(sort -nu "$seen_lines" | wc -l)" -eq 300 ]; then
    pass
else
    fail "lines of the long response never shown: $(seq 300 | sort | comm -23 - <(sort -u "$seen_lines") | sort -n | head -n 5 | tr '\n' ' ')"
fi
wait_input '^> *$' "prompt after the response longer than GlkTerm keeps"
type_line "after paging"
wait_for '^> after paging$' "typing works after paging a response in parts"

# Resizing, smaller and larger: at the prompt and in a menu the latest text stays in view,
# and during paging the long text can still be paged to its end.
resize()
{
    tm resize-window -t "$session" -x "$1" -y "$2"
    sleep 0.3
}
resize 40 10
wait_for '^> after paging$' "latest text in view after shrinking at the prompt"
type_line "pick"
wait_for '^Which colour\?$' "menu question in a small terminal"
resize 100 30
wait_input '^Choose \[1-2\]> *$' "menu prompt after growing"
resize 30 8
wait_for '^2: Green$' "menu choices in view after shrinking"
type_line "1"
wait_for '^You picked red\.$' "menu answered after resizing"
resize 80 24
type_line "long"
wait_input '^\[More\]' "paging hint before resizing"
resize 40 10
resize 80 24
for _ in $(seq 20); do
    if input_line | grep -qE '^> *$'; then
        break
    fi
    tm send-keys -t "$session" Space
    sleep 0.2
done
wait_for '^Line 100 of the long text\.$' "long text paged to its end after resizing"
wait_input '^> *$' "prompt after paging a resized text"

# QUIT: status 0 at once, and a usable terminal.
type_line "quit"
wait_for '^keth-exit=0$' "quit ends keth with status 0"
check_terminal "quit"

# Ctrl-C while waiting for a command.
start_keth "$game"
wait_for '^Terminal test intro\.$' "intro shown again"
tm send-keys -t "$session" C-c
wait_for '^keth-exit=[0-9]+$' "Ctrl-C ends keth"
check_terminal "Ctrl-C"

# Ctrl-C during an endless turn abandons the turn and brings the prompt back; a second
# Ctrl-C, at the prompt, ends keth.
start_keth "$game"
wait_for '^Terminal test intro\.$' "intro before the endless turn"
type_line "spin"
wait_for '^> spin$' "endless turn started"
sleep 0.5
tm send-keys -t "$session" C-c
wait_for '^\[Interrupted\]$' "Ctrl-C interrupts the turn"
wait_input '^> *$' "prompt back after the interrupted turn"
type_line "pick"
wait_for '^Which colour\?$' "commands run after the interrupted turn"
type_line "1"
wait_for '^You picked red\.$' "menu answered after the interrupted turn"
tm send-keys -t "$session" C-c
wait_for '^keth-exit=130$' "second Ctrl-C at the prompt ends keth"
check_terminal "Ctrl-C after an interrupted turn"

# Signals that end keth give the terminal back: line editing, echo, the normal screen.
alternate_screen()
{
    tm display-message -p -t "$session" '#{alternate_on}'
}
for signal in QUIT HUP; do
    start_keth "$game"
    wait_for '^Terminal test intro\.$' "intro before SIG$signal"
    keth_pid="$(pgrep -P "$(tm display-message -p -t "$session" '#{pane_pid}')" -x keth)"
    if [ "$(alternate_screen)" = 1 ] && [ -n "$keth_pid" ]; then
        pass
    else
        fail "keth runs on the alternate screen before SIG$signal"
    fi
    kill -s "$signal" "$keth_pid"
    wait_for '^keth-exit=[0-9]+$' "SIG$signal ends keth"
    if [ "$(alternate_screen)" = 0 ]; then
        pass
    else
        fail "the alternate screen is left after SIG$signal"
    fi
    check_terminal "SIG$signal"
done

# Without a terminal keth refuses at once, writing nothing to its standard output.
for input in "</dev/null" "<<<look"; do
    type_line "clear; $keth $game $input | od -c | head -n 1; echo keth-exit=\${PIPESTATUS[0]}"
    wait_for '^keth needs a terminal; for pipes and scripts use keth-plain$' \
        "keth refuses standard input $input"
    wait_for '^keth-exit=1$' "status 1 without a terminal"
    if screen | grep -q '^0000000 '; then
        fail "keth wrote to its output without a terminal"
    else
        pass
    fi
done
check_terminal "keth without a terminal"

# A file that cannot be opened: the story says so. Without a game every command, quit
# too, is only echoed, so Ctrl-C ends it.
# A file that opens but holds no game: the reason, not a blank window.
start_keth "$empty_game"
wait_for 'cannot play .*: the file is empty$' "empty game file reported"
tm send-keys -t "$session" C-c
wait_for '^keth-exit=[0-9]+$' "Ctrl-C ends keth after an empty game file"

# A game that loads but does not start: the reason, and no game is played.
start_keth "$multi_game"
wait_for 'cannot play .*: Error: keth is single player only\.$' "unplayable game reported"
type_line "look"
wait_for '^> look$' "look only echoed after a game that did not start"
if screen | grep -q 'Hall seen'; then
    fail "a game that did not start was played"
else
    pass
fi
tm send-keys -t "$session" C-c
wait_for '^keth-exit=[0-9]+$' "Ctrl-C ends keth after a game that did not start"

start_keth "no-such-game.asl"
wait_for '^Couldn.t open no-such-game\.asl$' "unreadable game file reported"
type_line "quit"
wait_for '^> quit$' "quit only echoed without a game"
tm send-keys -t "$session" C-c
wait_for '^keth-exit=[0-9]+$' "Ctrl-C ends keth without a game"

# The status window, a style, enter, wait, a timer's question while a command is half typed,
# and a save and a restore through the file prompt.
cp "$game" "$play_dir/status.asl"
start_keth "$play_dir/status.asl"
wait_for '^hall +Score: 0$' "status line: the room and a status variable"
wait_for '^Exits: n$' "status line: the exits"
type_line "north"
wait_for '^the study +Score: 0$' "status line redrawn after a move"
wait_for '^Exits: s$' "exits redrawn after a move"
type_line "score"
wait_for '^the study +Score: 5$' "status variable redrawn after a turn"
type_line "bold"
wait_for '^Some bold words here\.$' "styled text shown"
if tm capture-pane -e -p -t "$session" | grep -q $'Some \e\[1mbold words\e\[0m'; then
    pass
else
    fail "bold text shown in bold"
fi
type_line "name"
wait_for '^> name$' "enter waits for a line"
type_line "Ada"
wait_for '^Hello, Ada\.$' "enter returns the typed line"
type_line "hold"
wait_input '^Press a key now\.' "wait shows its prompt in the input window"
tm send-keys -t "$session" x
wait_for '^After the wait\.$' "wait ends with one key"
type_line "alarm"
tm send-keys -t "$session" -l "hel"
wait_for '^Which colour\?$' "a timer asks while a command is half typed"
wait_input '^Choose \[1-2\]> *$' "the timer's question gets the input window"
type_line "2"
wait_for '^You picked green\.$' "the timer's question answered"
wait_input '^> hel$' "the half-typed command is kept"
type_line "lo"
wait_for '^> hello$' "the kept command completed"
type_line "save"
wait_input 'Enter saved game to store: ' "save asks with the file prompt"
tm send-keys -t "$session" Enter
wait_for '^Saved\.$' "saved"
if [ -f "$play_dir/status.qsg" ]; then pass; else fail "the saved game is status.qsg beside the game"; fi
type_line "score"
wait_for '^the study +Score: 10$' "a change after saving"
type_line "restore"
wait_input 'Enter saved game to load: ' "restore asks with the file prompt"
tm send-keys -t "$session" Enter
wait_for '^Restored\.$' "restored"
wait_for '^the study +Score: 5$' "the saved state is back in the status line"
type_line "quit"
wait_for '^keth-exit=0$' "quit after a restore"

# -restore at start, and no status window with -nostatus.
start_keth -nostatus -restore "$play_dir/status.qsg" "$play_dir/status.asl"
wait_for '^Restored\.$' "restored at start"
if screen | head -n 1 | grep -q '^Terminal test intro\.$'; then
    pass
else
    fail "no status window with -nostatus"
fi
type_line "quit"
wait_for '^keth-exit=0$' "quit without a status window"

# No game file: the usage text on the restored terminal, status 1.
start_keth ""
wait_for '^usage: keth ' "usage text without a game file"
wait_for '^keth-exit=1$' "usage ends with status 1"
check_terminal "the usage text"

echo "tmux: $checks passed, $failures failed"
[ "$failures" -eq 0 ]
