#!/usr/bin/env bash
# Builds Tocsinet and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (float-to-int
# overflow included) in a build folder of their own, and runs the whole test suite inside the test
# rig. Any report of either sanitizer fails the run. Arguments go to ctest (e.g. -R tests_platform).
#   scripts/sanitize.sh                 build in build-sanitize/ and run every test
#   TOCSINET_JOBS=4 scripts/sanitize.sh  limit the parallel compilers and tests
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TOCSINET_JOBS:-$(nproc)}
dir=${TOCSINET_SANITIZE_DIR:-build-sanitize}

scripts/deps.sh --tests
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCSINET_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow" >/dev/null
cmake --build "$dir" -j"$jobs"

# The speech library's own strstr calls read past their strings (it is not ours to mend): ASan's
# strstr interceptor is left out. Leaks of the libraries we use (fontconfig, D-Bus, PulseAudio) are
# not ours to judge either, so leak checking is off; everything else stops the test that hit it.
export ASAN_OPTIONS="intercept_strstr=0:detect_leaks=0:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Programs the tests start (the real Tocsinet) report to files as well, so nothing is lost when
# their output is not looked at.
logs="$PWD/$dir/sanitizer-logs"
rm -rf "$logs" && mkdir -p "$logs"
export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$logs/asan"
export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$logs/ubsan"

status=0
scripts/rig.sh ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@" || status=$?
if compgen -G "$logs/*" >/dev/null; then
  echo "Sanitizer reports:" >&2
  for f in "$logs"/*; do
    echo "== $f" >&2
    head -60 "$f" >&2
  done
  status=1
fi
exit $status
