#!/usr/bin/env bash
# levelcheck's command line as a designer meets it: --help prints the usage and exits 0; a refused
# map is named as it was given; a bad option exits 2.
set -u
map=$2
lc="${3:+$3 }$1" # a cross build runs it through its emulator
fail() { echo "levelcheck_cli: $*"; exit 1; }
out=$($lc --help) || fail "--help exited $?"
grep -q "usage: levelcheck MAP.tmj" <<<"$out" || fail "--help printed: $out"
out=$($lc "$map"); rc=$?
[ $rc -eq 1 ] || fail "a refused map exited $rc"
grep -q "^$map: needs exactly one \"Player\" object" <<<"$out" || fail "the map is not named as given: $out"
$lc --frobnicate >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "an unknown option exited $rc"
echo "levelcheck_cli: ok"
