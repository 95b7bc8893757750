#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program on the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
bash tools/build.sh
# The settings an installation writes for both programs, where none are set yet: the shared archives of
# this build for Quovara8, the INI folder and support files for QuovaraCAD.
build/src/shell/shell_installa_chiavi
sample=data/esempio/Esempio.QVN
if [ -f "$sample" ]; then exec build/app/Quovara8/Quovara8 "$sample"; else exec build/app/Quovara8/Quovara8; fi
