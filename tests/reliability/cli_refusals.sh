#!/usr/bin/env bash
# Files named on the command line must be plain files: a folder or a special file is refused with
# a message and exit 2 before anything reads, moves or writes it; a failed screenshot exits 1 with
# a log line; a script with an unknown key is a bad script.
#   tests/reliability/cli_refusals.sh MAZ [RUNNER]
# RUNNER starts maz (a cross build's emulator: qemu-aarch64).
set -uo pipefail
maz="$1"
runner=(${2:+"$2"})
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

expect() { # expect CODE TEXT ARGS...: maz ARGS exits CODE and says TEXT
    local code="$1" text="$2"
    shift 2
    local out rc
    out="$(SDL_AUDIODRIVER=dummy timeout 60 "${runner[@]}" "$maz" --headless "$@" 2>&1)"
    rc=$?
    if [[ $rc -ne $code ]]; then
        echo "FAIL: maz $* exited $rc, expected $code"$'\n'"$out"
        failures=$((failures + 1))
    elif [[ "$out" != *"$text"* ]]; then
        echo "FAIL: maz $* did not say '$text'"$'\n'"$out"
        failures=$((failures + 1))
    fi
}

mkdir -p "$work/player" && echo '{"int":{"FirstLaunch":1}}' >"$work/player/prefs.json"
mkfifo "$work/fifo"
printf 'frames 2\nquit\n' >"$work/ok.txt"
printf 'frames 1\nkey florp 1\n' >"$work/florp.txt"

expect 2 "--prefs: $work/player is a folder" --prefs "$work/player" --frames 2
expect 2 "is not a regular file" --prefs "$work/fifo" --frames 2
expect 2 "--script: /dev/zero is not a regular file" --script /dev/zero
expect 2 "--script: $work/fifo is not a regular file" --script "$work/fifo"
expect 2 "--script: $work/player is a folder" --script "$work/player"
expect 2 "--level: /dev/zero is not a regular file" --level /dev/zero --frames 2
expect 2 "--level: $work/player is a folder" --level "$work/player" --frames 2
expect 2 "--screenshot: /dev/full is not a regular file" --screenshot /dev/full --frames 2
expect 2 "--screenshot: $work/player is a folder" --screenshot "$work/player" --frames 2
expect 2 "'florp' is not a key name" --prefs "$work/p1.json" --script "$work/florp.txt"
expect 1 "cannot write the screenshot" --prefs "$work/p2.json" --script "$work/ok.txt" \
    --screenshot "$work/no/such/folder/shot.png"

# Nothing of the player's was moved or replaced.
if [[ ! -f "$work/player/prefs.json" ]] || ls "$work" | grep -q corrupt; then
    echo "FAIL: the player's folder was touched:"
    ls -la "$work" "$work/player"
    failures=$((failures + 1))
fi
[[ -p "$work/fifo" ]] || { echo "FAIL: the FIFO was replaced"; failures=$((failures + 1)); }
ls "$work/no" >/dev/null 2>&1 && { echo "FAIL: a screenshot folder appeared"; failures=$((failures + 1)); }

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "every refusal held"
