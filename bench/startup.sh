#!/usr/bin/env bash
# Start-up to the first painted intro frame: runs the start-up probe ten times in a real X server
# (Xvfb) and prints each time and the median, in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."
probe=build/bench/startup_probe
[[ -x $probe ]] || { echo "build with ./test.sh first"; exit 1; }
display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1600x1100x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
"$probe" >/dev/null 2>&1 # warm the file cache once
times=()
for i in $(seq 10); do
    start=$(date +%s%N)
    "$probe" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
done
echo "start-up to first paint (ms): ${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median:", a[int((NR+1)/2)], "ms"}'
