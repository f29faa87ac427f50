#!/bin/sh
# varko-server is built from engine/, base/, wire/ and its own folders: no server source may be
# compiled with a client folder's headers in reach. Reads the build's compile commands.
set -eu
commands="$1/compile_commands.json"
source=$2
[ -f "$commands" ] || { echo "no $commands"; exit 1; }
awk -v src="$source" '
    /"command":/ { command = $0 }
    /"file":/ && index($0, src "/server/") {
        if (match(command, "-I" src "/(ai|audio|calendar|i18n|menu|net|online|records|settings|shell|table|widgets)[ \"]")) {
            print "client folder in reach of " $0 ": " substr(command, RSTART, RLENGTH)
            bad = 1
        }
        seen++
    }
    END {
        if (seen == 0) { print "no server sources in the compile commands"; exit 1 }
        exit bad
    }' "$commands"
