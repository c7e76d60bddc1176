#!/usr/bin/env bash
# Runs every libFuzzer target of the `fuzz` preset for SECONDS each (default 60) over a corpus made
# from the shipped files. Crashes and their inputs land in build/fuzz/findings/; exit 1 on any.
#   tools/fuzz.sh [SECONDS] [TARGET...]      e.g. tools/fuzz.sh 600      tools/fuzz.sh 30 LevelMap
# MAZ_JOBS sets the build parallelism; MAZ_FUZZ_NOBUILD=1 skips the build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(Prefs GameState LevelMap DesignerData Script)

if [[ -z "${MAZ_FUZZ_NOBUILD:-}" ]]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --parallel "${MAZ_JOBS:-$(nproc)}"
fi
bin="${MAZ_FUZZ_BIN:-build/fuzz/tests/fuzz}"
work="${MAZ_FUZZ_WORK:-build/fuzz}/corpus"
findings="${MAZ_FUZZ_WORK:-build/fuzz}/findings"
mkdir -p "$findings"

seed() { # seed TARGET FILE...: copies the files into the target's corpus
    local dir="$work/$1"
    shift
    mkdir -p "$dir"
    for f in "$@"; do cp "$f" "$dir/$(basename "$f")"; done
}
seed Prefs tests/e2e/*.prefs.json tests/fuzz/corpus/prefs/*
seed GameState tests/fuzz/corpus/gamestate/*
seed LevelMap assets/MAZ/Levels/*.tmj
seed Script tests/e2e/*.txt tests/e2e/then/*.txt tests/reliability/session.txt
# Designer data: the first byte picks the loader (see FuzzDesignerData.cpp).
mkdir -p "$work/DesignerData"
i=0
for f in currencies items loginbonus companions homefields rewardedvideo worldmap worldmap_catalogue; do
    { printf "\\$(printf '%03o' "$i")"; cat "assets/MAZ/Data/$f.json"; } >"$work/DesignerData/$f.json"
    i=$((i + 1))
done

status=0
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for t in "${targets[@]}"; do
    log="${MAZ_FUZZ_WORK:-build/fuzz}/fuzz_$t.log"
    if "$bin/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/${t}-" -print_final_stats=1 "$work/$t" >"$log" 2>&1; then
        runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
        cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)"
        echo "fuzz_$t: ${seconds}s clean, $runs runs, $cov"
    else
        echo "fuzz_$t: FAILED (see $log; inputs in $findings)"
        tail -40 "$log"
        status=1
    fi
done
exit "$status"
