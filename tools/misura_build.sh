#!/usr/bin/env bash
# Measures the README's test command (tools/test.sh) from fresh clones of this checkout's HEAD,
# pinned to two cores: first with an empty compiler cache, then, from a second clone in
# another folder, with the cache the first run filled. Prints wall and CPU minutes of each.
#
#   bash tools/misura_build.sh [work folder]     (default: a new folder under /tmp)
#
# CORES=0,1 chooses the cores (taskset list); REV the commit (HEAD when unset), the same for both
# runs; the cache of the runs is kept in the work folder, so the user's own cache is neither used
# nor touched. SOLO_CALDA=1 keeps that cache and measures the warm run only.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-$(mktemp -d /tmp/misura_build.XXXXXX)}"
cores="${CORES:-0,1}"
rev="$(git -C "$src" rev-parse "${REV:-HEAD}")"
mkdir -p "$work"
export CCACHE_DIR="$work/ccache"
[ "${SOLO_CALDA:-0}" = 1 ] || rm -rf "$CCACHE_DIR"
rm -rf "$work/fredda" "$work/calda"
misura() { # <name>
  local dir="$work/$1"
  git clone -q --no-hardlinks "$src" "$dir"
  git -C "$dir" checkout -q "$rev"
  # nproc inside the pinned run reports the two cores, so the build and ctest use two jobs.
  local TIMEFORMAT='%R %U %S'
  { time taskset -c "$cores" bash "$dir/tools/test.sh" > "$work/$1.log" 2>&1 || true ; } 2> "$work/$1.time"
  read -r wall user sys < "$work/$1.time"
  printf '%-7s wall %6.1f min   CPU %6.1f min   (%s)\n' "$1" "$(echo "$wall/60" | bc -l)" \
    "$(echo "($user+$sys)/60" | bc -l)" "$(grep -E 'tests passed|tests failed' "$work/$1.log" | tail -1)"
}
echo "commit $rev"
[ "${SOLO_CALDA:-0}" = 1 ] || misura fredda
misura calda
ccache -s 2>/dev/null | grep -Ei 'hits|misses' || true
