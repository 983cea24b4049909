#!/usr/bin/env bash
# plain-test.sh: keth-plain's command line: options, exit statuses and the one-line message
# for a game that cannot be played.
# Usage: plain-test.sh KETH_PLAIN
set -uo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 KETH_PLAIN" >&2
    exit 2
fi
plain="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
# The one place the version is written.
version="$(sed -n 's/^project(keth VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# game NAME LINES...: a game block holding LINES, then a room "hall".
game()
{
    local name="$1"
    shift
    {
        echo "define game <$name>"
        printf '    %s\n' "$@"
        printf 'end define\ndefine room <hall>\n    look <A hall.>\nend define\n'
    } >"$name.asl"
}
game fine "start <hall>" "command <bold> msg <a |bbold|xb word>" \
    "command <styles> msg <|ux|iy|crz|cb|xi|xu.>"
game win "start <hall>" "startscript playerwin"
game multi "gametype multiplayer" "start <hall>"
game noisy "start <hall>" "startscript msg"
game stopped "start <hall>" "command <break #x> msg <Never.>" "startscript exec <break it>"
printf 'define game <Braces>\n    start <hall>\n    command <x> {\n        msg <a>\nend define\n' \
    >braces.asl
printf "' nothing but a comment\n" >comment.asl
printf 'define room <hall>\nend define\n' >nogame.asl
: >empty.asl
mkdir folder.asl
game asking "start <hall>" "command <pick> {" "    choose <colours>" "    msg <after pick>" "}" \
    "command <name> {" "    enter <who>" "    msg <name is [#who#]>" "}" \
    "command <nag> {" "    repeat while is <#who#;> do {" "        enter <who>" "    }" "}" \
    "command <nagpick> {" "    repeat while is <1;1> do {" "        choose <colours>" "    }" "}"
printf '%s\n' 'define selection <colours>' '    info <Which colour?>' \
    '    choice <Red> msg <Red.>' '    choice <Green> msg <Green.>' 'end define' >>asking.asl
# Game text that would switch the terminal to its other screen, set the clipboard (OSC 52),
# ring the bell, and C1 controls from the bytes Windows-1252 leaves unassigned.
game controls "start <hall>" \
    $'command <esc> msg <a\e[?1049hb\e]52;c;eA==\ac\x81d\x7fe\x9df\x0eg>'
printf '%s\n' 'define timer <asker>' '    interval <1>' '    enabled' \
    '    action choose <colours>' 'end define' >>controls.asl
printf '%s\n' 'define selection <colours>' '    info <Which colour?>' \
    '    choice <Red> msg <You picked red.>' '    choice <Green> msg <You picked green.>' \
    'end define' >>controls.asl
# Sparse: refused by its size before a byte is read.
truncate -s 200M huge.asl

passed=0
failed=0
# check NAME EXPECTED_STATUS STDERR_REGEX STDOUT_REGEX [INPUT] -- ARGS...
check()
{
    local name="$1" want="$2" err_re="$3" out_re="$4" input="$5"
    shift 6
    printf '%s' "$input" | "$plain" "$@" >out.txt 2>err.txt
    local status=$?
    local why=""
    if [ "$status" -ne "$want" ]; then
        why="status $status, expected $want"
    elif [ -n "$err_re" ] && ! grep -qE -- "$err_re" err.txt; then
        why="standard error does not match /$err_re/"
    elif [ -z "$err_re" ] && [ -s err.txt ]; then
        why="standard error is not empty"
    elif [ -n "$out_re" ] && ! grep -qE -- "$out_re" out.txt; then
        why="standard output does not match /$out_re/"
    elif [ "$want" -eq 1 ] && [ "$(wc -l <err.txt)" -ne 1 ]; then
        why="the message is not one line"
    fi
    if [ -n "$why" ]; then
        echo "FAIL $name: $why"
        echo "--- stdout"; head -n 10 out.txt
        echo "--- stderr"; head -n 10 err.txt
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

check "missing file" 1 '^keth-plain: missing\.asl: No such file or directory$' '' '' -- missing.asl
check "empty file" 1 '^keth-plain: empty\.asl: the file is empty$' '' '' -- empty.asl
check "directory" 1 '^keth-plain: folder\.asl: Is a directory$' '' '' -- folder.asl
check "no blocks" 1 '^keth-plain: comment\.asl: ' '' '' -- comment.asl
check "no game block" 1 '^keth-plain: nogame\.asl: .*game block' '' '' -- nogame.asl
check "multiplayer" 1 '^keth-plain: multi\.asl: Error: keth is single player only\.$' '' '' \
    -- multi.asl
check "start script error" 1 '^keth-plain: stopped\.asl: Unpaired hashes in command string ' \
    '' '' -- stopped.asl
check "unbalanced braces" 1 '^keth-plain: braces\.asl: Braces Unbalanced \(line 3\)$' '' '' -- braces.asl
check "start script wins" 0 '' '^> look$' $'look\n' -- win.asl
check "end of input" 0 '' '^A hall\.$' '' -- fine.asl
check "quit flushes" 0 '' '^> quit$' $'quit\nlook\n' -- fine.asl
check "no styles by default" 0 '' '^a bold word$' $'bold\n' -- fine.asl
check "ansi styles" 0 '' $'^a \033\\[0;1mbold\033\\[0m word$' $'bold\n' -- --ansi fine.asl
# Each style change resets and then sets everything that is on.
ansi_all=$'^\033\\[0;4mx\033\\[0;3;4my\033\\[0;3;4;38;2;255;0;0mz'
ansi_all+=$'\033\\[0;3;4m\033\\[0;4m\033\\[0m\\.$'
check "ansi attributes and colour" 0 '' "$ansi_all" $'styles\n' -- --ansi fine.asl
check "diagnostics off" 0 '' '' '' -- noisy.asl
check "diagnostics on" 0 'Expected parameter after msg' '' '' -- --diagnostics noisy.asl
check "trace" 0 '^set_game \(' '' '' -- --trace fine.asl
check "help" 0 '' '^Usage: keth-plain ' '' -- --help
check "short help" 0 '' '^Usage: keth-plain ' '' -- -h
check "version" 0 '' "^keth-plain ${version//./\\.}\$" '' -- --version
check "no game file" 2 'no game file' '' '' --
check "two game files" 2 'only one game file' '' '' -- fine.asl win.asl
check "unknown option" 2 'unknown option --nope' '' '' -- --nope fine.asl
check "ticks without a number" 2 'bad value for --ticks-per-line' '' '' \
    -- --ticks-per-line x fine.asl
check "ticks without a value" 2 'needs a value' '' '' -- fine.asl --ticks-per-line

# Saving, quitting and going on from the saved game in a new run; restart and transcripts.
game saver "start <hall>" "command <up> inc <n>"
printf '%s\n' 'define variable <n>' '    type numeric' '    value <0>' '    display <N: !>' \
    'end define' >>saver.asl
game other "start <hall>"
check "save" 0 '' '^File name: saved\.qsg$' $'up\nup\nsave\nsaved.qsg\nquit\n' -- saver.asl
check "restore at start" 0 '' '^Status: N: 2$' $'/status\n' -- --restore saved.qsg saver.asl
check "restore refused at start" 1 \
    '^keth-plain: fine\.asl: That file is not a saved game\.$' '' '' -- --restore fine.asl saver.asl
check "restore of another game" 1 'That is a saved game of "saver", not of "other"\.$' '' '' \
    -- --restore saved.qsg other.asl
check "restore of a missing file" 1 '^keth-plain: gone\.qsg: There is no file "gone\.qsg"\.$' \
    '' '' -- --restore gone.qsg saver.asl
check "restart yes" 0 '' '^Status: N: 0$' $'up\nrestart\nYES\n/status\n' -- saver.asl
check "restart no" 0 '' '^Status: N: 1$' $'up\nrestart\nnope\n/status\n' -- saver.asl
check "restart at end of input" 0 '' '^> restart$' $'up\nrestart' -- saver.asl

# A transcript holds, after its header line, exactly what the story showed while it was open.
transcript_matches()
{
    local name="$1" transcript="$2" first="$3" last="$4"
    shift 4
    local story
    story="$(sed -n "/$first/,\${p;/$last/q}" out.txt)"
    if [ "$(tail -n +2 "$transcript")" = "$story" ] &&
        head -n 1 "$transcript" | grep -qE '^Transcript of saver, [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{5}, Keth [0-9.]+$'; then
        passed=$((passed + 1))
    else
        echo "FAIL $name: the transcript differs from the story"
        diff <(tail -n +2 "$transcript") <(printf '%s\n' "$story")
        failed=$((failed + 1))
    fi
}
printf 'up\nrestart\ny\ntranscript off\nlook\n' |
    "$plain" --transcript whole.txt saver.asl >out.txt 2>err.txt
transcript_matches "transcript from the start" whole.txt '^You are in hall$' '^The transcript ends here\.$'
printf 'look\ntranscript\npart.txt\nup\n/status\nscript\nunscript\nlook\n' |
    "$plain" saver.asl >out.txt 2>err.txt
transcript_matches "transcript from a command" part.txt '^The transcript starts here\.$' \
    '^The transcript ends here\.$'
check "transcript twice" 0 '' '^A transcript is being written already' \
    $'transcript\ntwice.txt\ntranscript\n' -- saver.asl
check "transcript option" 2 'needs a value' '' '' -- saver.asl --transcript

# Input ending inside a question gets the answer of an empty line, once; a game that keeps
# asking must not spin for ever. Files too large to be a game are refused with the memory
# bounded (the limit is skipped for a sanitizer build, which cannot start under it).
limit="ulimit -Sv 400000"
if ! { (eval "$limit"; "$plain" --version); } >/dev/null 2>&1; then
    limit=":"
fi
printf '%s\n' '#!/usr/bin/env bash' "$limit" "exec timeout 10 \"$plain\" \"\$@\"" >bounded.sh
chmod +x bounded.sh
unbounded="$plain"
plain="$work/bounded.sh"
check "end of input in a menu" 0 '' '^Choose \[1-2\]> Chosen: 1$' 'pick' -- asking.asl
check "menu script after end of input" 0 '' '^after pick$' 'pick' -- asking.asl
check "end of input in enter" 0 '' '^name is \[\]$' 'name' -- asking.asl
check "enter asked again after end of input" 0 '' '^> nag$' 'nag' -- asking.asl
check "menu asked again after end of input" 0 '' '> Chosen: 1$' 'nagpick' -- asking.asl
check "enormous file" 1 '^keth-plain: huge\.asl: the file is too large' '' '' -- huge.asl
check "endless file" 1 '^keth-plain: /dev/zero: the file is too large' '' '' -- /dev/zero
plain="$unbounded"

# pass_if NAME CONDITION_STATUS MESSAGE: counts a check done by hand.
pass_if()
{
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
    else
        echo "FAIL $1: $3"
        echo "--- stdout"; head -c 2000 out.txt | cat -A | head -n 20
        echo "--- stderr"; head -n 10 err.txt
        failed=$((failed + 1))
    fi
}

# Control characters of game text and of typed input become "?", on a terminal as in a pipe;
# the own styles of a terminal stay.
shown=$'a?[?1049hb?]52;c;eA==?c?d?e?f?g'
printf 'esc\nlo\0ok\n' >controls.in
"$plain" controls.asl <controls.in >out.txt 2>err.txt
grep -qxF "$shown" out.txt && grep -qxF '> lo?ok' out.txt \
    && ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' out.txt \
    && ! grep -qP '[\x{80}-\x{9f}]' out.txt
pass_if "controls in a pipe" $? "control characters reached the output"
# On a terminal (script gives keth-plain one) the player's typing is echoed by the terminal
# alone, here turned off to see what keth-plain writes: no echo of "esc" at all.
{ sleep 0.5; cat controls.in; } |
    TERM=dumb script -qec "stty -echo; $plain controls.asl" /dev/null >out.txt 2>err.txt
tr -d '\r' <out.txt | sed 's/\x1b\[[0-9;]*m//g' >shown.txt
grep -qF -- "$shown" shown.txt && ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x0c\x0e-\x1a\x1c-\x1f\x7f]' out.txt \
    && ! grep -q $'\x1b[^[]' out.txt && ! grep -q 'esc\|lo.ok' shown.txt
pass_if "controls and echo on a terminal" $? "controls shown, or the command echoed"
cp controls.in pipe.in
"$plain" controls.asl <pipe.in >out.txt 2>err.txt
grep -qx '> esc' out.txt
pass_if "echo kept without a terminal" $? "no echo of the command"

# Lost output is an error, not a success.
echo look | "$plain" fine.asl >/dev/full 2>err.txt
status=$?
[ "$status" -eq 1 ] && grep -qx 'keth-plain: write error: No space left on device' err.txt
pass_if "output to a full device" $? "status $status"
echo look | "$plain" fine.asl >&- 2>err.txt
status=$?
[ "$status" -eq 1 ] && grep -qx 'keth-plain: write error: Bad file descriptor' err.txt
pass_if "closed output" $? "status $status"
"$plain" fine.asl </ >out.txt 2>err.txt
status=$?
[ "$status" -eq 1 ] && grep -qx 'keth-plain: standard input: Is a directory' err.txt
pass_if "a directory as input" $? "status $status"

# A 40 MB line is read in one pass (it took minutes when every read rescanned the line),
# cut, and the next line is a command again. The timeout only guards against a hang.
{ head -c 40000000 /dev/zero | tr '\0' x; printf '\r\nlook\n'; } >long.in
timeout 20 "$plain" --diagnostics fine.asl <long.in >out.txt 2>err.txt
status=$?
[ "$status" -eq 0 ] && grep -qx 'Input line longer than 65536 bytes: the rest of it is left out' err.txt \
    && awk 'length($0) == 65538 && /^> xx*$/ { found = 1 } END { exit !found }' out.txt \
    && grep -qx '> look' out.txt \
    && [ "$(grep -c '^> ' out.txt)" -eq 2 ]
pass_if "a 40 MB line" $? "status $status"
# Endless input without a line end is cut, then ended, in bounded memory.
timeout 20 "$work/bounded.sh" --diagnostics fine.asl </dev/zero >out.txt 2>err.txt
status=$?
[ "$status" -eq 0 ] && grep -q 'Input line longer than' err.txt \
    && grep -q 'taken as the end of input$' err.txt && [ "$(grep -c '^> ' out.txt)" -eq 1 ]
pass_if "endless input" $? "status $status"

# Text typed at the prompt before a timer's menu appeared is not part of the answer: "xyz"
# joined to "2" would answer 1. tmux waits for the menu, so the order is certain.
socket="keth-plain-$$"
tm() { tmux -L "$socket" "$@"; }
wait_screen()
{
    for _ in $(seq 100); do
        tm capture-pane -p -t plain | grep -qE -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
if tm new-session -d -s plain -x 80 -y 24 "$plain controls.asl; sleep 30"; then
    ok=1
    wait_screen '^>' && tm send-keys -t plain -l xyz && wait_screen '^Choose \[1-2\]>' \
        && tm send-keys -t plain -l 2 && tm send-keys -t plain Enter \
        && wait_screen '^(Chosen: [12])$' && ok=0
    tm capture-pane -p -t plain >out.txt
    tm kill-server 2>/dev/null
    [ "$ok" -eq 0 ] && grep -qx 'Chosen: 2' out.txt
    pass_if "typing before a timer's menu" $? "menu answer joined the typing"
else
    pass_if "typing before a timer's menu" 1 "cannot start tmux"
fi

# A CR LF split between two reads is still one line end.
{ printf 'look\r'; sleep 0.3; printf '\nlook\n'; } | "$plain" fine.asl >out.txt 2>err.txt
if [ "$(grep -c '^> look$' out.txt)" -eq 2 ] && ! grep -q '^> $' out.txt; then
    passed=$((passed + 1))
else
    echo "FAIL split CR LF: expected two lines and no empty one"
    cat out.txt
    failed=$((failed + 1))
fi

echo "keth-plain: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
