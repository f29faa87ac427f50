#!/usr/bin/env bash
# Load benchmark of varko-server: the same mixed load (mixed.lua: 70 % reads, 30 % writes) at 50
# connections against SQLite and against PostgreSQL, one after the other in one run, printed as
# one table. Needs build/server/varko-server, wrk and PostgreSQL (a private cluster is started as
# the user "postgres" in a temporary folder and removed afterwards).
# Usage: bench/server/serverload.sh [seconds=20] [connections=50] [rounds=1]   (curl seeds the tables)
# Each back end is measured twice a round: flat out (each connection sends again as soon as it has
# its reply, so the server is saturated and the tail is queueing on two shared cores) and at a
# paced rate of about 2,000 requests a second (each connection waits 21 ms on average after a
# reply). The paced load also runs against build/bench/floor_server when it is built: a bare
# responder that does, for every request, the work the core does in the CPU time varko-server
# spent per request on SQLite in the same round, so its tail is the machine's own. With more
# rounds, the back ends take turns.
# VARKO_SERVER=path measures another build of the server; VARKO_SERVER_BEFORE=path measures that
# build too, in the same run and on the same cluster (rows "SQLite/before", "SQLite/after", ...),
# e.g. the build of the branch's parent for a before-and-after comparison.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-20}
connections=${2:-50}
rounds=${3:-1}
server=${VARKO_SERVER:-build/server/varko-server}
[[ -x $server ]] || { echo "build varko-server first (cmake --build build --target varko-server)"; exit 1; }
declare -A binary=([now]=$server)
builds=(now)
if [[ -n ${VARKO_SERVER_BEFORE:-} ]]; then
    [[ -x $VARKO_SERVER_BEFORE ]] || { echo "VARKO_SERVER_BEFORE=$VARKO_SERVER_BEFORE is not a program"; exit 1; }
    binary=([before]=$VARKO_SERVER_BEFORE [after]=$server)
    builds=(before after)
fi
label() { if [[ $2 == now ]]; then echo "$1"; else echo "$1/$2"; fi; } # back end, build
command -v wrk >/dev/null || { echo "wrk is not installed (apt-get install wrk)"; exit 1; }

work=$(mktemp -d)
pids=()
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | tail -1 || true)
as_pg() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    [[ -n "$pg_bin" && -d $work/pg ]] && as_pg "$pg_bin/pg_ctl" -D "$work/pg" -m fast stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

answers() { (exec 3<>/dev/tcp/127.0.0.1/"$1") 2>/dev/null; }
free_port() { for p in $(shuf -i 20000-32000 -n 20); do answers "$p" || { echo "$p"; return; }; done; }

start_server() { # db-url port program -> starts and waits
    # Its ten tournament tables sit on the ten ports after the HTTP one. Every connection of wrk
    # comes from one address, so a build that caps connections per address lets them all in.
    local cap=()
    "$3" --help 2>&1 | grep -q -- --max-connections-per-address &&
        cap=(--max-connections-per-address $((connections + 10)))
    "$3" --listen "127.0.0.1:$2" --db "$1" --data "$work/data-$2" \
        --tournament-ports $(($2 + 1)) "${cap[@]}" >"$work/log-$2" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do answers "$2" && return 0; sleep 0.1; done
    echo "varko-server did not start:"; cat "$work/log-$2"; exit 1
}

# Some history first, so that reads rank real tables.
seed() { # port
    for i in $(seq 200); do
        curl -s -o /dev/null -d "gid=803&nick=Seed$i&city=Oslo&country=1-035&score=$((i * 7 % 900))&R7=M&R8=5.7f&R9=#&R10=#*" "http://127.0.0.1:$1/wt"
    done
}

results=()
declare -A ports pids_of
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; } # user and system time, 1/100 s
measure() { # name load url [pace-ms] -> appends a row; sets answered to the requests answered
    local line
    line=$(VARKO_PACE_MS=${4:-} wrk -t2 -c"$connections" -d"${seconds}s" --timeout 5s \
        -s bench/server/mixed.lua "$3" | grep '^RESULT')
    results+=("$1 $2 ${line#RESULT }")
    read -r _ _ _ _ _ _ answered <<<"$line"
}
start() { # name db-url program
    local port
    port=$(free_port)
    start_server "$2" "$port" "$3"
    ports[$1]=$port
    pids_of[$1]=${pids[-1]}
    command -v curl >/dev/null && seed "$port"
    wrk -t2 -c"$connections" -d5s -s bench/server/mixed.lua "http://127.0.0.1:$port" >/dev/null # warm-up
}
backends=()
for build in "${builds[@]}"; do
    start "$(label SQLite "$build")" "sqlite:$work/varko${#backends[@]}.db" "${binary[$build]}"
    backends+=("$(label SQLite "$build")")
done

if [[ -n "$pg_bin" ]] && id postgres >/dev/null 2>&1; then
    mkdir -p "$work/pg"
    [[ $(id -u) -eq 0 ]] && chown postgres "$work" "$work/pg"
    as_pg "$pg_bin/initdb" -D "$work/pg" -A trust -U postgres >/dev/null
    pg_port=$(free_port)
    # The autovacuum launcher looks for work every second rather than every minute: the
    # benchmark adds hundreds of rows a second, and the places of the world table are counted
    # from the index alone only while vacuum keeps the table's visibility map current.
    as_pg "$pg_bin/pg_ctl" -D "$work/pg" -w -l "$work/pg/log" \
        -o "-p $pg_port -c listen_addresses=127.0.0.1 -k $work/pg -c autovacuum_naptime=1s" \
        start >/dev/null
    for build in "${builds[@]}"; do
        db=varko_bench${#backends[@]}
        as_pg "$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U postgres "$db"
        start "$(label PostgreSQL "$build")" "postgresql://postgres@127.0.0.1:$pg_port/$db" \
            "${binary[$build]}"
        backends+=("$(label PostgreSQL "$build")")
    done
else
    echo "PostgreSQL is not installed: only SQLite was measured"
fi

floor=build/bench/floor_server
[[ -x $floor ]] || echo "build/bench/floor_server is not built: no floor row (configure with -DVARKO_BUILD_BENCH=ON)"
for round in $(seq "$rounds"); do
    for name in "${backends[@]}"; do
        url="http://127.0.0.1:${ports[$name]}"
        measure "$name" flat-out "$url"
        before=$(cpu_ticks "${pids_of[$name]}")
        measure "$name" paced "$url" 21
        # varko-server's CPU time per request on SQLite, where it does all the work itself.
        [[ $name == SQLite || $name == SQLite/after ]] && cost=$((($(cpu_ticks "${pids_of[$name]}") - before) * 10000 / answered))
    done
    if [[ -x $floor ]]; then
        port=$(free_port)
        "$floor" "$port" "$cost" &
        pids+=($!)
        for _ in $(seq 50); do answers "$port" && break; sleep 0.1; done
        measure "floor-${cost}us" paced "http://127.0.0.1:$port" 21
        kill "${pids[-1]}"
    fi
done

echo
echo "varko-server, mixed load (70 % reads, 30 % writes), $connections connections, ${seconds} s, $(nproc) cores"
printf '%-18s %-9s %10s %9s %9s %9s %7s\n' "back end" "load" "requests/s" "p50 ms" "p90 ms" "p99 ms" "errors"
for r in "${results[@]}"; do
    read -r name load rps p50 p90 p99 errors total <<<"$r"
    printf '%-18s %-9s %10s %9s %9s %9s %7s\n' "$name" "$load" "$rps" "$p50" "$p90" "$p99" "$errors"
done
