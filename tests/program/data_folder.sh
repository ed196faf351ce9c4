#!/usr/bin/env bash
# Where the started program keeps its side files. With --data-dir it makes its folder and works
# there: tools.dat is read from it and the manual is written into it; without the option it
# works in the current directory. The program runs offscreen and is ended once it has shown
# where it works.
# Usage: data_folder.sh ZOLTA_TICKETS ZOLTA_SCRIPT WORKDIR
set -euo pipefail
bin="$1"
runner="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work/maker" "$work/seasons" "$work/terminal" "$work/here"
export QT_QPA_PLATFORM=offscreen
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A season file and a tools.dat that names it, made by the script runner in its own folder.
(cd "$work/maker" && "$runner" >/dev/null) <<SCRIPT
answer open cancel
start
click Button2
answer save $work/seasons/club.kom
click Button3
close
SCRIPT
[[ -s "$work/maker/tools.dat" ]] || fail "the runner wrote no tools.dat"

# run_until FOLDER CONDITION ARGS...: starts the program in FOLDER and waits until CONDITION (a
# shell test on $pid) holds, 30 seconds at most, then ends the program.
run_until() {
    local folder="$1" condition="$2"
    shift 2
    (cd "$folder" && exec "$bin" "$@") &
    pid=$!
    local held=1
    for ((i = 0; i < 300; i++)); do
        if eval "$condition"; then
            held=0
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return $held
}

# 1. The menu's start on a first run: the per-user folder is made and entered, though the start-up
#    dialog then waits for a season (nothing is written before it).
data="$work/xdg/zolta-tickets"
XDG_DATA_HOME="$work/xdg" run_until "$work/terminal" \
    '[[ "$(readlink "/proc/$pid/cwd")" == "$data" ]]' --data-dir ||
    fail "--data-dir did not make and enter $data"
echo "ok: the data folder is made and entered"

# 2. The next start reads tools.dat from the folder, loads the season without a dialog and writes
#    the manual there.
cp "$work/maker/tools.dat" "$data/tools.dat"
XDG_DATA_HOME="$work/xdg" run_until "$work/terminal" '[[ -e "$data/helpzv.htm" ]]' --data-dir ||
    fail "the manual did not land in the data folder"
[[ -z "$(ls -A "$work/terminal")" ]] || fail "side files in the terminal's folder: $(ls -A "$work/terminal")"
echo "ok: side files land in the data folder"

# 3. A folder given on the command line, its parents made too.
run_until "$work/terminal" '[[ "$(readlink "/proc/$pid/cwd")" == "$work/given/deep" ]]' \
    --data-dir "$work/given/deep" || fail "--data-dir FOLDER did not make and enter it"
echo "ok: the given folder is made and entered"

# 4. Without the option the program works where it was started.
cp "$work/maker/tools.dat" "$work/here/tools.dat"
rm -f "$data/helpzv.htm"
run_until "$work/here" '[[ -e "$work/here/helpzv.htm" ]]' ||
    fail "without --data-dir the manual did not land in the current directory"
[[ ! -e "$data/helpzv.htm" ]] || fail "without --data-dir the data folder was used"
echo "ok: without the option the current directory is used"
