#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, all cores or JOBS jobs), in unity batches
# of 16 sources with precompiled headers (QV_UNITY=OFF to compile every source alone, without
# them; tools/compila_da_soli.passati records the sources of these batches, so another size has
# them parsed again by the test command).
set -euo pipefail
cd "$(dirname "$0")/.."
# The compiler cache keys on paths relative to the checkout, so that another clone of the
# same sources (CI's, a second work folder) reuses the objects already built.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# The precompiled headers are made by the build just before the sources that use them: the
# cache takes them as they are (their defines and times are the build's own).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Optimised as RelWithDebInfo, without its debug information: a quarter less compile time, and
# nothing run from here needs it (a developer's own build folder keeps the default type).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DQV_UNITY="${QV_UNITY:-ON}" \
  -DQV_UNITY_BATCH="${QV_UNITY_BATCH:-16}" -DQV_PCH="${QV_PCH:-${QV_UNITY:-ON}}" >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}"
