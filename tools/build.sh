#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, all cores), in unity batches
# (QV_UNITY=OFF to compile every source alone).
set -euo pipefail
cd "$(dirname "$0")/.."
# The compiler cache keys on paths relative to the checkout, so that another clone of the
# same sources (CI's, a second work folder) reuses the objects already built.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_UNITY="${QV_UNITY:-ON}" >/dev/null
cmake --build build -j "$(nproc)"
