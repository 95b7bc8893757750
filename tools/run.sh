#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program on the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
bash tools/build.sh
sample=data/esempio/Esempio.QVN
if [ -f "$sample" ]; then exec build/app/Quovara8/Quovara8 "$sample"; else exec build/app/Quovara8/Quovara8; fi
