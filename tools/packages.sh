#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, only those that are missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev qt6-svg-dev libgl-dev libfontconfig-dev
  qt6-translations-l10n
  libsqlite3-dev libzip-dev zlib1g-dev libjpeg-dev libpugixml-dev libqpdf-dev qt6-pdf-dev
  qt6-image-formats-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  poppler-utils
  python3-ezdxf libxml2-utils
  libxlsxwriter-dev python3-openpyxl
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
