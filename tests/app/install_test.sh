#!/usr/bin/env bash
# Installs the build into a temporary prefix, compares the file list with the expected one,
# validates the desktop entry and the metadata, and starts the installed program with an empty
# home: it must keep running, create the player's files in the user's data folder and write
# nothing into the prefix.
# Usage: install_test.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
listing() { (cd "$prefix" && find . -type f -o -type l | sed 's#^\./##' | sort); }
# The server's content defaults belong to the server's own tests; only their presence counts
# here. The voice library is built only where espeak-ng is.
listing | grep -v '^share/varko-server/data-defaults/' >"$work/installed"
wanted=$(grep -v '^#' "$expected")
[[ -f "$build/app/QelCVoice3.dll" ]] || wanted=$(grep -v QelCVoice3 <<<"$wanted")
if ! diff -u <(sort <<<"$wanted") "$work/installed"; then
    echo "FAIL: the installed files differ from $expected" >&2
    exit 1
fi
[[ -n $(ls "$prefix/share/varko-server/data-defaults") ]] || {
    echo "FAIL: no server content defaults" >&2
    exit 1
}

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
# The metadata names the program's own version and nothing that is not there.
said=$("$prefix/bin/varko" --version)
grep -qF "<release version=\"${said#Varko V }\"" "$prefix"/share/metainfo/*.metainfo.xml || {
    echo "FAIL: the metadata's release is not the program's version ($said)" >&2
    exit 1
}
if grep -q 'example\.org' "$prefix"/share/metainfo/*.metainfo.xml; then
    echo "FAIL: the metadata names a placeholder address" >&2
    exit 1
fi
grep -q "ExecStart=$prefix/bin/varko-server" "$prefix/lib/systemd/system/varko-server.service" || {
    echo "FAIL: the unit does not start the installed server" >&2
    exit 1
}

listing >"$work/before"
mkdir "$work/home"
status=0
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    timeout 8 "$prefix/bin/varko" >"$work/varko.log" 2>&1 || status=$?
if [[ $status -ne 124 ]]; then
    cat "$work/varko.log" >&2
    echo "FAIL: the installed program ended with status $status before it was stopped" >&2
    exit 1
fi
# The start-up's worker threads begin after Qt has taken the program's first thread for its main
# thread; a worker that used Qt first would have become it.
if grep -q "not created in the main() thread" "$work/varko.log"; then
    cat "$work/varko.log" >&2
    echo "FAIL: Qt took another thread for the main thread" >&2
    exit 1
fi
for name in Varko.clb Varko.net; do
    cmp "$prefix/share/varko/$name" "$work/home/.local/share/Varko/$name" || {
        echo "FAIL: $name was not copied into the user's data folder" >&2
        exit 1
    }
done
# The shared files stay in the program's own data folder, never among every program's folders.
strays=$(find "$work/home/.local/share" -maxdepth 1 -type f)
if [[ -n $strays ]]; then
    echo "FAIL: files written into the user's data folder itself: $strays" >&2
    exit 1
fi
listing | diff -u "$work/before" - || {
    echo "FAIL: the program wrote into its installation" >&2
    exit 1
}
echo "install layout: ok"
