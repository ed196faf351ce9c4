#!/usr/bin/env bash
# The program's command line as a terminal user meets it: --version, --help, a start without a
# display and one whose display cannot be reached, each with its exit status and text.
# Usage: command_line.sh ZOLTA_TICKETS VERSION
set -uo pipefail
bin="$1"
version="$2"
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
failed=0

# expect NAME STATUS STDOUT_PATTERN STDERR_PATTERN COMMAND...: the patterns are grep -E ones that
# must match somewhere (standard error read as one line); an empty one asks for an empty stream.
expect() {
    local name="$1" status="$2" outPattern="$3" errPattern="$4"
    shift 4
    local out err got
    out="$("$@" 2>"$errors")"
    got=$?
    # Each stream as one line, so that a pattern may span the lines of a message.
    err="$(tr '\n' ' ' <"$errors")"
    local ok=1
    [[ $got -eq $status ]] || ok=0
    if [[ -z "$outPattern" ]]; then [[ -z "$out" ]] || ok=0; else grep -Eq -- "$outPattern" <<<"$out" || ok=0; fi
    if [[ -z "$errPattern" ]]; then [[ -z "$err" ]] || ok=0; else grep -Eq -- "$errPattern" <<<"$err" || ok=0; fi
    if ((ok)); then
        echo "ok: $name"
    else
        failed=1
        printf 'FAILED: %s: status %s (expected %s)\n--- stdout\n%s\n--- stderr\n%s\n' \
            "$name" "$got" "$status" "$out" "$err"
    fi
}

# A display number with no X server behind it, neither as a socket file nor an abstract one.
free_display() {
    local n
    for ((n = 87; n < 200; n++)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        echo ":$n"
        return
    done
}

plain=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8)
russian=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8)

expect Version 0 "^zolta-tickets ${version//./\\.}\$" "" "${plain[@]}" "$bin" --version
expect Help 0 "^Usage: zolta-tickets .*--data-dir" "" "${plain[@]}" "$bin" --help
expect RussianHelp 0 "^Использование: zolta-tickets" "" "${russian[@]}" "$bin" -h
expect NoDisplay 1 "" "^zolta-tickets: no graphical session.*xvfb-run zolta-tickets" "${plain[@]}" "$bin"
expect NoDisplayInRussian 1 "" "нет графического сеанса" "${russian[@]}" "$bin" --data-dir /nonexistent/never-made
expect UnreachableDisplay 1 "" "cannot open a window.*xvfb-run" "${plain[@]}" DISPLAY="$(free_display)" "$bin"
expect EmptyDataDir 2 "" "'--data-dir=' needs a folder" "${plain[@]}" "$bin" --data-dir=
expect UnknownArgument 2 "" "unknown argument '--frobnicate'" "${plain[@]}" QT_QPA_PLATFORM=offscreen "$bin" --frobnicate

# No start without a display may make the data folder it was asked for.
[[ -e /nonexistent/never-made ]] && { echo "FAILED: a start without a display made its folder"; failed=1; }
exit $failed
