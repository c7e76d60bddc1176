#!/usr/bin/env bash
# The phones' CPU, proven by running: installs what is missing, cross-builds the game, the tools and
# the tests for 64-bit ARM Linux (preset arm64), runs the tests and the e2e scripts under qemu-user,
# then plays the same e2e scripts with the desktop build (preset dev) and checks that both left the
# same results behind: the same saved prefs, byte for byte, and the same log lines.
#   tools/test-arm64.sh           every test and every e2e script (by hand; ~12 CPU-minutes of qemu)
#   tools/test-arm64.sh --quick   every unit and scene test, and the e2e scripts in QUICK_E2E (CI)
# MAZ_JOBS sets the build and test parallelism (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

# The e2e scripts of the quick run: the runner's own checks, a launch, and level 1 played from the
# world map to its reward (physics, the bank, the saved game). Under qemu every e2e script costs
# 20 to 130 seconds, so the rest run by hand.
QUICK_E2E="smoke|bad_script|failed_expect|play_level"

quick=0
case "${1:-}" in
"") ;;
--quick) quick=1 ;;
*)
    echo "usage: tools/test-arm64.sh [--quick]" >&2
    exit 2
    ;;
esac
jobs="${MAZ_JOBS:-$(nproc)}"

# --- packages: the host's (tools/setup.sh), the cross compiler, qemu, the arm64 -dev packages ---
tools/setup.sh

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# libsdl2-mixer-dev pulls in a JACK -dev package; the arm64 one must be the host's kind of JACK,
# since the two kinds conflict across architectures.
jack=libjack-dev
if installed libjack-jackd2-dev:amd64; then jack=libjack-jackd2-dev; fi
packages=(
    g++-aarch64-linux-gnu qemu-user
    libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64
    libbox2d-dev:arm64 libgtest-dev:arm64 "$jack:arm64"
)
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "test-arm64: installing ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${as_root[@]}" dpkg --add-architecture arm64
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# --- the arm64 build and its tests under qemu ---
rm -rf build/arm64/e2e build/dev/e2e # what the scripts leave there is compared below
cmake --preset arm64
cmake --build --preset arm64 --parallel "$jobs"
if [ "$quick" -eq 1 ]; then
    e2e="^e2e\.($QUICK_E2E)$"
    ctest --preset arm64 --parallel "$jobs" -E '^e2e\.'
    ctest --preset arm64 --parallel "$jobs" -R "$e2e"
else
    e2e='^e2e\.'
    ctest --preset arm64 --parallel "$jobs"
fi

# --- the same scripts on the desktop build, and the comparison ---
cmake --preset dev >/dev/null
cmake --build --preset dev --parallel "$jobs"
ctest --preset dev --parallel "$jobs" -R "$e2e"

compared=0
differ=0
for arm in build/arm64/e2e/*/; do
    name="$(basename "$arm")"
    dev="build/dev/e2e/$name"
    if ! diff <(cd "$arm" && find . -name prefs.json -o -name log.txt | sort) \
        <(cd "$dev" 2>/dev/null && find . -name prefs.json -o -name log.txt | sort) >/dev/null; then
        echo "test-arm64: e2e.$name: the runs on arm64 and x86-64 left different files" >&2
        differ=1
        continue
    fi
    for prefs in $(cd "$arm" && find . -name prefs.json | sort); do
        if ! cmp -s "$arm/$prefs" "$dev/$prefs"; then
            echo "test-arm64: e2e.$name: the saved prefs differ between arm64 and x86-64 ($prefs)" >&2
            differ=1
        fi
    done
    for log in $(cd "$arm" && find . -name log.txt | sort); do
        if ! diff -u <(sed 's#build/dev/#build/ARCH/#g' "$dev/$log") <(sed 's#build/arm64/#build/ARCH/#g' "$arm/$log") >&2; then
            echo "test-arm64: e2e.$name: the logs differ between x86-64 (-) and arm64 (+) ($log)" >&2
            differ=1
        fi
    done
    compared=$((compared + 1))
done
if [ "$differ" -ne 0 ]; then
    echo "test-arm64: the two architectures disagree; that is a bug in the code (see docs/android.md)" >&2
    exit 1
fi
echo "test-arm64: $compared e2e runs left the same prefs and logs on arm64 and x86-64"
