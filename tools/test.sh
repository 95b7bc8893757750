#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite headless, and checks that every
# source and header compiles alone (tools/compila_da_soli.py: the build is made in unity batches,
# where a missing include or a name borrowed from a neighbour of the batch goes unseen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure -j "${JOBS:-$(nproc)}" || status=$?
python3 tools/compila_da_soli.py build || status=1
exit "$status"
