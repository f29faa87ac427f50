#!/usr/bin/env bash
# Start-up to the first window on the screen, of this build's program, of an older build ("before")
# and of KDE's patience game, measured alternately in one run under one X server (Xvfb), each the
# same way: build/bench/first_window starts the program and reports when its first window was
# mapped and when it was first drawn into, then closes it as the close button does.
#
#   bench/startup-side-by-side.sh [-n RUNS] [--before PATH] [--after PATH] [--no-kpat]
#
# RUNS starts of each program (10 by default), one of each in turn, after two starts of each that
# are not counted (the first writes the program's settings, the second warms the file cache).
# --before names an older build's program: a build folder's app/varko, or a copy of it anywhere
# (it then runs with this build's pictures and club files). The patience game is Debian's kpat:
# installed here with apt-get when missing and running as root; otherwise install it or pass
# --no-kpat. Prints every start and then the medians and ranges in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
before=""
after=build/app/varko
kpat=yes
while (($#)); do
    case $1 in
    -n) runs=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --after) after=$2; shift 2 ;;
    --no-kpat) kpat=""; shift ;;
    *) echo "usage: $0 [-n RUNS] [--before PATH] [--after PATH] [--no-kpat]" >&2; exit 2 ;;
    esac
done

watch=build/bench/first_window
[[ -x $watch ]] || { echo "build it first: cmake --build build --target first_window varko" >&2; exit 1; }
[[ -x $after ]] || { echo "no program at $after" >&2; exit 1; }
[[ -z $before || -x $before ]] || { echo "no program at $before" >&2; exit 1; }
if [[ -n $kpat ]] && ! command -v kpat >/dev/null && [[ ! -x /usr/games/kpat ]]; then
    if [[ $(id -u) -eq 0 ]]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends kpat >/dev/null
    else
        echo "kpat is missing: sudo apt-get install --no-install-recommends kpat, or --no-kpat" >&2
        exit 1
    fi
fi
kpat_program=$(command -v kpat || echo /usr/games/kpat)

# One session bus for every start, as a desktop has, so that no program starts one of its own.
if [[ -z ${VARKO_BENCH_BUS:-} ]] && command -v dbus-run-session >/dev/null; then
    again=(-n "$runs" --after "$after")
    [[ -n $before ]] && again+=(--before "$before")
    [[ -z $kpat ]] && again+=(--no-kpat)
    VARKO_BENCH_BUS=1 exec dbus-run-session -- "$0" "${again[@]}" 2> >(grep -v "fd limit" >&2)
fi

work=$(mktemp -d)
display_number=$((80 + RANDOM % 9))
while [[ -e /tmp/.X$display_number-lock ]]; do display_number=$((display_number + 1)); done
# Without -noreset the server starts over whenever its last client leaves, and a program started
# in that moment finds no display.
Xvfb ":$display_number" -screen 0 1600x1100x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 50); do [[ -S /tmp/.X11-unix/X$display_number ]] && break; sleep 0.1; done
sleep 0.2

# An older program found without its build's files runs with this build's.
if [[ -n $before && ! -e $(dirname "$before")/Varko.clb ]]; then
    mkdir -p "$work/before"
    for file in "$(dirname "$after")"/*; do
        [[ $file -ef $after ]] || ln -s "$(realpath "$file")" "$work/before/"
    done
    cp "$before" "$work/before/varko"
    before=$work/before/varko
fi

labels=()
declare -A command
if [[ -n $before ]]; then
    labels+=(before)
    command[before]="$before --data-dir $work/data-before"
fi
labels+=(after)
command[after]="$after --data-dir $work/data-after"
if [[ -n $kpat ]]; then
    labels+=(kpat)
    command[kpat]=$kpat_program
fi

declare -A mapped drawn
measure() { # label: adds one start's figures and sets "figures" to them, or to why there are none
    if figures=$("$watch" ${command[$1]} 2>"$work/$1.err"); then
        mapped[$1]+="${figures% *} "
        drawn[$1]+="${figures#* } "
    else
        figures="failed ($(tail -n 1 "$work/$1.err"))"
    fi
}

for label in "${labels[@]}"; do
    measure "$label"
    measure "$label"
    mapped[$label]="" drawn[$label]=""
done
for round in $(seq "$runs"); do
    line="start $round (mapped, drawn):"
    for label in "${labels[@]}"; do
        measure "$label"
        line+=" $label $figures;"
    done
    echo "${line%;}"
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {if (NR) printf "%.0f", (a[int((NR+1)/2)]+a[int(NR/2)+1])/2}'; }
range() { tr ' ' '\n' | grep . | sort -n | awk 'NR==1{lo=$1} {hi=$1} END {if (NR) printf "%.0f-%.0f", lo, hi}'; }
echo
echo "| program | starts | mapped: median (range) ms | drawn: median (range) ms |"
echo "|---|---:|---:|---:|"
for label in "${labels[@]}"; do
    count=$(echo "${drawn[$label]}" | wc -w)
    echo "| $label | $count | $(median <<<"${mapped[$label]}") ($(range <<<"${mapped[$label]}")) |" \
        "$(median <<<"${drawn[$label]}") ($(range <<<"${drawn[$label]}")) |"
done
if [[ -n $kpat && -n ${drawn[after]} && -n ${drawn[kpat]} ]]; then
    for label in "${labels[@]}"; do
        [[ $label == kpat ]] && continue
        awk -v l="$label" -v m="$(median <<<"${mapped[$label]}")" -v d="$(median <<<"${drawn[$label]}")" \
            -v km="$(median <<<"${mapped[kpat]}")" -v kd="$(median <<<"${drawn[kpat]}")" \
            'BEGIN {printf "kpat / %s: %.1fx to the window mapped, %.1fx to it drawn\n", l, km / m, kd / d}'
    done
fi
uptime | sed 's/.*load/load/'
