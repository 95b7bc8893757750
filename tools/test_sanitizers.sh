#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs the whole test suite under
# AddressSanitizer and UBSan (preset asan, folder build-asan), headless. Any sanitizer report
# fails its test. The preset turns off the runtime's __tls_get_addr interception: the GCC 12
# runtime takes some dynamic TLS blocks for a pre-2.25 glibc layout and LeakSanitizer's tracer then
# crashes at exit (seen on cad_shell_tests); static TLS and the heap are still scanned.
# JOBS sets the parallel jobs of the build and of the run (the preset's 3 when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
start=$SECONDS
cmake --preset asan >/dev/null
cmake --build --preset asan ${JOBS:+-j "$JOBS"}
ctest --preset asan -j "${JOBS:-3}"
echo "Sanitizer build and run: $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
