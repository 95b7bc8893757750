#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs the whole test suite under
# AddressSanitizer and UBSan (preset asan, folder build-asan), headless. Any sanitizer report
# fails its test. JOBS sets the parallel jobs of the build and of the run (the preset's 3 when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
start=$SECONDS
cmake --preset asan >/dev/null
cmake --build --preset asan ${JOBS:+-j "$JOBS"}
ctest --preset asan -j "${JOBS:-3}"
echo "Sanitizer build and run: $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
