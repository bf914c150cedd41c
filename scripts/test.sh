#!/usr/bin/env bash
# Installs what is missing, builds Tocsinet with its tests, and runs every test inside the test rig.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCSINET_BUILD_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
scripts/rig.sh ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
