#!/usr/bin/env bash
# Start-up of this build's program to its first window on the screen: ten starts under Xvfb,
# timed as startup-side-by-side.sh times them (window mapped, and first drawn), without the
# programs it compares with. Any of its options may follow (-n RUNS, --after PATH).
exec "$(dirname "$0")/startup-side-by-side.sh" --no-kpat "$@"
