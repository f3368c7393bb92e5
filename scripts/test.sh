#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core's tests, the page's unit
# tests, the page end to end in headless Chromium, and the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
npx tsc --noEmit -p tsconfig.json
(cd build && ctest --output-on-failure -j"$(nproc)")
npx vitest run
npm run --silent e2e
scripts/fuzz.sh
for t in tests/window/*.sh; do
  [[ -e "$t" ]] || continue
  echo "== $t"
  bash "$t"
done
