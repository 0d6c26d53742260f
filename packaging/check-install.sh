#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch prefix and checks it the way a desktop and a software centre
# will read it: both programs in bin and loadable, a desktop entry whose command and icon
# resolve inside the prefix, every icon size at its stated size, and metainfo that names the
# desktop entry and the current version.
# usage: check-install.sh CMAKE BUILD_DIR VERSION APP_ID "ICON SIZES"
set -euo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 CMAKE BUILD_DIR VERSION APP_ID \"ICON SIZES\"" >&2
  exit 2
fi
cmake_exe="$1"
build_dir="$2"
version="$3"
app_id="$4"
read -r -a icon_sizes <<<"$5"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
stage="$scratch/prefix"

if ! "$cmake_exe" --install "$build_dir" --prefix "$stage" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

for program in trickmere trickmere-sim; do
  path="$stage/bin/$program"
  if [ ! -x "$path" ]; then
    fail "bin/$program is not installed"
    continue
  fi
  # A library that resolves only from the build tree shows up here as "not found".
  if ldd "$path" | grep -q 'not found'; then
    fail "bin/$program has unresolved libraries:"
    ldd "$path" | grep 'not found' >&2
  fi
done

desktop="$stage/share/applications/$app_id.desktop"
# The value of KEY in the [Desktop Entry] group.
desktop_value() {
  awk -v key="$1" '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]") }
    in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$desktop"
}
if [ ! -f "$desktop" ]; then
  fail "share/applications/$app_id.desktop is not installed"
else
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
  [ "$(desktop_value Name)" = "Trickmere" ] || fail "desktop entry Name is not Trickmere"
  categories=";$(desktop_value Categories)"
  for category in Game CardGame; do
    case "$categories" in
      *";$category;"*) ;;
      *) fail "desktop entry Categories lacks $category" ;;
    esac
  done
  exec_program="$(desktop_value Exec | awk '{ print $1 }')"
  [ -x "$stage/bin/$exec_program" ] || fail "desktop entry Exec '$exec_program' is not an installed program"

  icon="$(desktop_value Icon)"
  [ -f "$stage/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
  for size in "${icon_sizes[@]}"; do
    png="$stage/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [ ! -f "$png" ]; then
      fail "no ${size}x${size} icon named $icon"
      continue
    fi
    # Width and height are the big-endian words at bytes 16 and 20 of the IHDR chunk.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
      fail "${size}x${size}/apps/$icon.png is ${width}x${height}"
    fi
  done
fi

metainfo="$stage/share/metainfo/$app_id.metainfo.xml"
if [ ! -f "$metainfo" ]; then
  fail "share/metainfo/$app_id.metainfo.xml is not installed"
else
  if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli rejects the metainfo"
  else
    echo "note: appstreamcli is not installed; metainfo not validated" >&2
  fi
  grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "metainfo does not give the project's licence, GPL-3.0-or-later"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
  # Releases are listed newest first; the newest must be the version being built.
  newest="$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n1 | sed 's/.*version="\([^"]*\)"/\1/')"
  [ "$newest" = "$version" ] || fail "newest metainfo release is '$newest', the project is $version"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures packaging check(s) failed" >&2
  exit 1
fi
echo "install layout under a scratch prefix: all checks passed"
