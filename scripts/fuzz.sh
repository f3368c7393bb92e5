#!/usr/bin/env bash
# Builds the fuzz targets with sanitizers in build-fuzz/ and runs each for a bounded time
# (FUZZ_SECONDS, default 20). A crash fails the run and leaves its input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize-coverage=trace-cmp -g -O1"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIRAM_APP=OFF -DTIRAM_TESTS=OFF -DTIRAM_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz
shopt -s nullglob
for source in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$name"
  [[ -d "$seeds" ]] || seeds=""
  echo "== $name (${seconds}s)"
  (cd build-fuzz && "./tests/fuzz/$name" -max_total_time="$seconds" -use_value_profile=1 -print_final_stats=0 \
     -artifact_prefix="$name-" "corpus/$name" ${seeds:+"../$seeds"} 2>&1 | tail -n 3)
done
