#!/usr/bin/env bash
# The Android build's plumbing, checked on the desktop: builds the game as the shared library
# "main" the way android/app/jni/CMakeLists.txt does (the repository's build with
# MAZ_DEPS_PROVIDED and the asset root "assets", position-independent, no tests or tools), packs
# the assets as the package carries them (android/pack-assets.cmake), then plays e2e scripts with
# libmain.so loaded as SDL's activity loads it, in the packed layout: nothing but the packed
# assets and their index is there to read.
#   android/desktop-check/check.sh [SCRIPT...]     default: smoke play_level back_key
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/android-check
scripts=("${@:-smoke play_level back_key}")
cmake -S android/desktop-check -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" --parallel "${MAZ_JOBS:-$(nproc)}"
cmake -DSOURCE="$PWD/assets" -DOUT="$PWD/$out/packed" -P android/pack-assets.cmake
failed=0
for s in ${scripts[*]}; do
    if PACKED="$PWD/$out/packed" SDL_AUDIODRIVER=dummy cmake -DMAZ="$PWD/$out/libmain.so" \
        -DRUNNER="$PWD/$out/load-main" -DSCRIPT="$PWD/tests/e2e/$s.txt" -DOUT="$PWD/$out/e2e/$s" \
        -P tests/e2e/run_script.cmake >"$out/$s.txt" 2>&1; then
        echo "android-check: $s passed"
    else
        echo "android-check: $s FAILED (see $out/$s.txt)"
        failed=1
    fi
done
exit $failed
