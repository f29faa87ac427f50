#!/usr/bin/env bash
# Builds the Debian packages and checks them as a Debian machine would: the dependencies found by
# dpkg-shlibdeps, which package holds what, and lintian without errors.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
game=$(ls "$work"/varko_*.deb)
server=$(ls "$work"/varko-server_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$game" Depends)
for needed in libqt6widgets6 libqt6multimedia6 libgif7 libfluidsynth3 gstreamer1.0-plugins-good; do
    grep -q "$needed" <<<"$depends" || fail "varko does not depend on $needed: $depends"
done
depends=$(dpkg-deb -f "$server" Depends)
for needed in libqt6httpserver6 libsodium23 adduser libqt6sql6-sqlite; do
    grep -q "$needed" <<<"$depends" || fail "varko-server does not depend on $needed: $depends"
done
grep -q libqt6widgets6 <<<"$depends" && fail "varko-server depends on the widgets"

files() { dpkg-deb -c "$1" | awk '{print $6}'; }
files "$game" >"$work/game"
files "$server" >"$work/server"
for path in ./usr/bin/varko ./usr/share/varko/Varko.clb ./usr/share/applications/org.varko.Varko.desktop; do
    grep -qx "$path" "$work/game" || fail "$path is not in the varko package"
done
for path in ./usr/bin/varko-server ./usr/lib/systemd/system/varko-server.service; do
    grep -qx "$path" "$work/server" || fail "$path is not in the varko-server package"
    grep -qx "$path" "$work/game" && fail "$path is in the varko package"
done
grep -q "ExecStart=/usr/bin/varko-server" <(dpkg-deb --fsys-tarfile "$server" |
    tar -xO ./usr/lib/systemd/system/varko-server.service) ||
    fail "the unit does not start /usr/bin/varko-server"

# The installed program starts from the unpacked package as from an installation.
dpkg-deb -x "$game" "$work/root"
mkdir "$work/home"
status=0
env -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    timeout 8 "$work/root/usr/bin/varko" >"$work/varko.log" 2>&1 || status=$?
[[ $status -eq 124 ]] || { cat "$work/varko.log" >&2; fail "varko ended with status $status"; }
[[ -f "$work/home/.local/share/Varko/Varko.clb" ]] || fail "no club file in the user's data folder"

# One version everywhere: both packages, the change log and what the program says of itself.
version=$(dpkg-deb -f "$game" Version)
said=$("$work/root/usr/bin/varko" --version)
[[ "$said" == "Varko V $version" ]] || fail "the package is $version, the program says: $said"
[[ $(dpkg-deb -f "$server" Version) == "$version" ]] || fail "varko-server has another version"
gzip -dc "$work/root/usr/share/doc/varko/changelog.gz" | head -n 1 | grep -qF "varko ($version)" ||
    fail "the change log does not start with $version"

lintian --display-info --tag-display-limit 0 "$game" "$server" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then
    fail "lintian reports errors"
fi
# Built as Debian builds its own packages: checked string functions, read-only relocations.
if grep -q 'hardening-' "$work/lintian.log"; then
    fail "lintian misses hardening"
fi
echo "debian packages: ok"
