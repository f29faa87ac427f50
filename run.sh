#!/usr/bin/env bash
# Sets up, builds and starts Varko.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh run
exec build/tools/varko-demo "$@"
