#!/usr/bin/env bash
# Every level sketch in tools/levels makes exactly its shipped map: a map fixed by hand (or a piece
# the sketches cannot say) would be lost the next time the level is made from its sketch.
set -u
python=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bad=0
for sketch in "$src"/tools/levels/*.txt; do
    name=$(basename "$sketch" .txt)
    "$python" "$src/tools/levelgen/levelgen.py" "$sketch" "$out/$name.tmj" || { bad=1; continue; }
    if ! cmp -s "$out/$name.tmj" "$src/assets/MAZ/Levels/$name.tmj"; then
        echo "levelgen_sketches: $name.tmj differs from what tools/levels/$name.txt makes:"
        diff "$src/assets/MAZ/Levels/$name.tmj" "$out/$name.tmj" | head -20
        bad=1
    fi
done
for map in "$src"/assets/MAZ/Levels/level_*.tmj; do
    name=$(basename "$map" .tmj)
    [ -f "$src/tools/levels/$name.txt" ] || { echo "levelgen_sketches: $name.tmj has no sketch"; bad=1; }
done
[ $bad -eq 0 ] && echo "levelgen_sketches: ok"
exit $bad
