#!/usr/bin/env bash
# Installs the build tree BUILD into a temporary prefix and checks that the
# program links no libcups, neither directly (its NEEDED entries) nor through
# anything it loads at start-up, and that the CUPS module it loads on the
# first hand-over is installed where it looks, and does link libcups.
#
#   test_layout.sh BUILD BINDIR LIBDIR    (BINDIR, LIBDIR relative to the prefix)
set -euo pipefail
build=$1 bindir=$2 libdir=$3
for tool in readelf ldd; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: install binutils / libc-bin" >&2; exit 1; }
done
prefix=$(mktemp -d /tmp/tumblepick-layout-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/$bindir/tumblepick
module=$prefix/$libdir/tumblepick/tumblepick-cups.so
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$program" ] || fail "no program at $program"
[ -f "$module" ] || fail "no CUPS module at $module"

needed=$(readelf -d "$program" | grep NEEDED || true)
if grep -q libcups <<<"$needed"; then
    fail "the program links libcups itself:"$'\n'"$needed"
fi
if ldd "$program" | grep -q libcups; then
    fail "the program loads libcups at start-up:"$'\n'"$(ldd "$program")"
fi
# The check above means something only if the module is what brings libcups.
readelf -d "$module" | grep NEEDED | grep -q libcups || fail "the CUPS module does not link libcups"
echo "ok: $program links no libcups; $module does"
