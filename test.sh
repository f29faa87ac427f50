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
    server_content_tests tournament_tests wire_tests server_unit_tests
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for suite in engine/engine_tests settings/settings_tests records/records_tests net/net_tests \
    server/content/server_content_tests wire/wire_tests server/server_unit_tests; do
    echo "sanitized: $suite"
    QT_QPA_PLATFORM=offscreen "build-asan/tests/$suite" --gtest_brief=1
done
# The tournament tables' receive path: hostile streams in memory and over TCP.
build-asan/tests/server/tournament/tournament_tests --gtest_brief=1 \
    --gtest_filter='TournamentGame*:TournamentTables*:TournamentLobby*'
unset ASAN_OPTIONS UBSAN_OPTIONS

# A short run of each fuzz target from its seed corpus; a crash, a leak, a broken invariant or
# an allocation past the limit fails the suite.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVARKO_FUZZ=ON \
    -DVARKO_BUILD_TESTS=OFF -DVARKO_BUILD_BENCH=OFF -DVARKO_BUILD_VOICES=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target varko_fuzz
for target in options club history lan tournament wav library replies; do
    echo "fuzzing: $target"
    found="build-fuzz/found/$target"
    mkdir -p "$found"
    if ! "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=512 "$found" "build-fuzz/fuzz-seeds/$target" >"$found.log" 2>&1; then
        cat "$found.log"
        exit 1
    fi
    tail -n 1 "$found.log"
done

# One private PostgreSQL cluster for the server's tests, as the unprivileged user "postgres" (the
# database refuses to run as root); without PostgreSQL those tests say so and are skipped.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | tail -1 || true)
if [[ -n "$pg_bin" ]] && id postgres >/dev/null 2>&1; then
    pg_dir=$(mktemp -d)
    as_pg() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
    [[ $(id -u) -eq 0 ]] && chown postgres "$pg_dir"
    # Below the ephemeral range, so no outgoing connection holds the port.
    for pg_port in $(shuf -i 20000-32000 -n 20); do
        (exec 3<>/dev/tcp/127.0.0.1/"$pg_port") 2>/dev/null || break
    done
    if as_pg "$pg_bin/initdb" -D "$pg_dir/data" -A trust -U postgres >/dev/null &&
        as_pg "$pg_bin/pg_ctl" -D "$pg_dir/data" -w -l "$pg_dir/log" \
            -o "-p $pg_port -c listen_addresses=127.0.0.1 -k $pg_dir -c fsync=off" start >/dev/null; then
        trap 'as_pg "$pg_bin/pg_ctl" -D "$pg_dir/data" -m immediate stop >/dev/null; rm -rf "$pg_dir"' EXIT
        export VARKO_TEST_PG_PORT=$pg_port
    else
        echo "The private PostgreSQL cluster did not start; the server's tests start their own."
    fi
fi

cd build
ctest --output-on-failure -j "$(nproc)"
