#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test

# Everything that reads files or the network, once more under the address and undefined-behaviour
# sanitizers (they must survive arbitrary bytes).
cmake -S . -B build-asan -G Ninja -DVARKO_SANITIZE=ON -DVARKO_BUILD_TESTS=ON \
    -DVARKO_BUILD_BENCH=OFF -DVARKO_BUILD_VOICES=OFF >/dev/null
cmake --build build-asan -j "$(nproc)" --target engine_tests settings_tests records_tests net_tests \
    online_formats_tests server_unit_tests
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for suite in engine/engine_tests settings/settings_tests records/records_tests net/net_tests \
    online/online_formats_tests server/server_unit_tests; do
    echo "sanitized: $suite"
    QT_QPA_PLATFORM=offscreen "build-asan/tests/$suite" --gtest_brief=1
done
unset ASAN_OPTIONS UBSAN_OPTIONS

cd build
ctest --output-on-failure -j "$(nproc)"
