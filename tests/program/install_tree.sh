#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there: both programs,
# the menu entry and the metainfo as their validators accept them, and the icon the entry names.
# Usage: install_tree.sh CMAKE BUILD_DIR WORKDIR DESKTOP_ID VERSION
set -euo pipefail
cmake="$1"
build="$2"
work="$3"
id="$4"
version="$5"
prefix="$work/prefix"
rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for program in zolta-tickets zolta-script; do
    [[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not installed"
done
[[ "$("$prefix/bin/zolta-tickets" --version)" == "zolta-tickets $version" ]] ||
    fail "the installed program does not say its version"

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$entry" ]] || fail "no menu entry $entry"
[[ -f "$metainfo" ]] || fail "no metainfo $metainfo"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"

# The entry starts the installed program in its data folder, with the installed icon.
grep -qx "Exec=zolta-tickets --data-dir" "$entry" || fail "the entry's Exec line"
grep -qx "Terminal=false" "$entry" || fail "the entry asks for a terminal"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
icons="$prefix/share/icons/hicolor"
grep -q "<svg" "$icons/scalable/apps/$id.svg" || fail "no scalable icon"
# A PNG's width and height are the big-endian words at bytes 16 and 20 of its header.
for size in 16 32 48 64 128 256; do
    png="$icons/${size}x${size}/apps/$id.png"
    [[ -f "$png" ]] || fail "no ${size}x${size} icon"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ "$width $height" == "$size $size" ]] || fail "$png is $width x $height"
done
grep -q "GPL-3" "$prefix/share/doc/zolta-tickets/copyright" || fail "no copyright file"
echo "ok: the installed tree under $prefix"
