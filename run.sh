#!/usr/bin/env bash
# Sets up, builds and starts Varko.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh run
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec build/app/varko
fi
echo "No display: playing one deal headless instead (build/tools/varko-demo)."
exec build/tools/varko-demo "$@"
