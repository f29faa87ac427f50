#!/usr/bin/env bash
# Sets up, builds and starts Varko, with a local varko-server for the online services.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh run

# The game's built-in service directory is http://127.0.0.1:8470/directory. Unless a server
# already answers there, start one with its database in the user's data folder, and stop it
# when the game ends.
server_pid=""
stop_server() {
    if [[ -n "$server_pid" ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
}
answers() { (exec 3<>/dev/tcp/127.0.0.1/8470) 2>/dev/null; }
if ! answers; then
    home="${XDG_DATA_HOME:-$HOME/.local/share}/Varko/server"
    mkdir -p "$home"
    build/server/varko-server --listen 127.0.0.1:8470 --db "sqlite:$home/varko.db" \
        --data "$home/data" >>"$home/server.log" 2>&1 &
    server_pid=$!
    trap stop_server EXIT
    for _ in $(seq 50); do
        answers && break
        kill -0 "$server_pid" 2>/dev/null || { echo "varko-server did not start: see $home/server.log"; server_pid=""; break; }
        sleep 0.1
    done
fi

# The libraries and the radio's station list are downloaded from the same server.
export VARKO_DOWNLOAD_BASE="${VARKO_DOWNLOAD_BASE:-http://127.0.0.1:8470/}"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    build/app/varko
else
    echo "No display: playing one deal headless instead (build/tools/varko-demo)."
    build/tools/varko-demo "$@"
fi
