#!/usr/bin/env bash
# Runs scripts/check-includes on copies of the tree, each with one change planted, and checks
# that the copy as it is passes and that each planted fault fails with its message.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# fresh_copy DIR: src/ and scripts/ of the tree, as check-includes reads them.
fresh_copy() {
    rm -rf "$1"
    mkdir -p "$1"
    cp -r "$root/src" "$root/scripts" "$1/"
}

# expect NAME STATUS PATTERN: runs the copy's check; STATUS 0 must pass, 1 must fail with a
# message matching PATTERN.
expect() {
    local name=$1 status=$2 pattern=$3 output rc
    output=$("$work/tree/scripts/check-includes" 2>&1)
    rc=$?
    if [ "$status" = 0 ] && [ "$rc" = 0 ]; then
        echo "ok: $name"
    elif [ "$status" = 1 ] && [ "$rc" != 0 ] && grep -qE -- "$pattern" <<<"$output"; then
        echo "ok: $name"
    else
        echo "FAILED: $name (exit $rc)"
        printf '%s\n' "$output" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
}

fresh_copy "$work/tree"
expect "the tree as it is passes" 0 ""

fresh_copy "$work/tree"
echo '#include "view/view_drawing.h"' >>"$work/tree/src/core/random.cc"
expect "a quoted upward include fails" 1 'core/random.cc:[0-9]+: core/random.cc -> view/view_drawing.h'

fresh_copy "$work/tree"
echo '#include <world/player.h>' >>"$work/tree/src/options/options_file.cc"
expect "an angled include of our own header counts" 1 'options/options_file.cc -> world/player.h'

fresh_copy "$work/tree"
echo '#include "game/game_start.h"' >>"$work/tree/src/monsters/monster_speed.cc"
echo 'monsters/monster_speed.cc -> game/game_start.h: planted' >>"$work/tree/scripts/upward-includes.txt"
expect "a rule never includes the front, even listed" 1 'a rule \(floor 4\) includes the front'

fresh_copy "$work/tree"
echo '#include "world/player.h"' >>"$work/tree/src/core/random.cc"
echo 'core/random.cc -> world/player.h' >>"$work/tree/scripts/upward-includes.txt"
expect "an entry without its reason fails" 1 'each entry needs its reason'

fresh_copy "$work/tree"
echo 'core/random.cc -> world/player.h: no such include' >>"$work/tree/scripts/upward-includes.txt"
expect "an entry that matches no include fails" 1 'match no include'

fresh_copy "$work/tree"
mkdir -p "$work/tree/src/garden"
echo '#pragma once' >"$work/tree/src/garden/rose.h"
expect "a folder without a floor fails" 1 'src/garden'

fresh_copy "$work/tree"
for i in $(seq 1 25); do echo "core/random.cc -> world/x$i.h: filler"; done >>"$work/tree/scripts/upward-includes.txt"
expect "more than 25 entries fail" 1 'at most 25'

[ "$failures" = 0 ]
