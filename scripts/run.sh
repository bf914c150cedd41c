#!/usr/bin/env bash
# Installs what is missing, builds Tocsinet and starts it on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCSINET_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tocsinet
exec build/bin/tocsinet "$@"
