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
echo '#include <vector>' >>"$work/tree/src/core/random.cc"
expect "an angled system header is not ours" 0 ""

fresh_copy "$work/tree"
echo '#include "view/view_drawing.h"' >>"$work/tree/src/core/random.cc"
expect "a quoted upward include fails" 1 'src/core/random.cc:[0-9]+: core -> view/view_drawing.h'

fresh_copy "$work/tree"
echo '#include <game/game_state.h>' >>"$work/tree/src/core/random.cc"
expect "an angled include of our own header counts" 1 'src/core/random.cc:[0-9]+: core -> game/game_state.h'

fresh_copy "$work/tree"
mkdir -p "$work/tree/src/garden"
echo '#include "core/random.h"' >"$work/tree/src/garden/rose.h"
expect "a folder without its place fails" 1 'src/garden/'

[ "$failures" = 0 ]
