#!/usr/bin/env bash
# Installs the missing Debian packages and configures and builds the program into build/.
# Usage: tools/setup.sh run|test
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-run}

wanted=()
while read -r name tag; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    [[ "$tag" == test && "$purpose" != test ]] && continue
    wanted+=("$name")
done < tools/debian-packages.txt

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

tests=OFF
[[ "$purpose" == test ]] && tests=ON
cmake -S . -B build -G Ninja -DVARKO_BUILD_TESTS=$tests -DVARKO_BUILD_BENCH=$tests >/dev/null
cmake --build build -j "$(nproc)"
