#!/usr/bin/env bash
# Installs what the build and the tests need and is missing: Debian packages, then the
# page's npm packages as package-lock.json pins them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config git ca-certificates
  libwebkit2gtk-4.1-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libbrotli-dev
  libgtest-dev libgmock-dev
  xvfb xauth xdotool xclip imagemagick chromium chromium-driver poppler-utils zbar-tools python3-openpyxl
  libreoffice-calc-nogui
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi locales
  clang-14 libclang-rt-14-dev
  nodejs npm
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node comes from Debian only when the machine has none of its own.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
if ((${#missing[@]})); then
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The window speaks French whatever the system's locale, in fr_FR.UTF-8 where the system has it
# (dates and GTK's calendar).
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
  grep -qx 'fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi

if [[ ! -d node_modules ]] || [[ package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --no-audit --no-fund
fi
