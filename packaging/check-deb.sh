#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Trickmere: its name, version and section, a Depends that names the
# Qt runtime and what the program loads at run time, and the files a desktop needs.
#   check-deb.sh DEB VERSION
#   check-deb.sh --cpack CPACK BUILD_DIR VERSION   packages BUILD_DIR first, into a scratch folder
set -euo pipefail

usage() {
  echo "usage: $0 DEB VERSION | $0 --cpack CPACK BUILD_DIR VERSION" >&2
  exit 2
}

scratch=""
trap '[ -z "$scratch" ] || rm -rf "$scratch"' EXIT

if [ "${1:-}" = "--cpack" ]; then
  [ $# -eq 4 ] || usage
  cpack_exe="$2"
  build_dir="$3"
  version="$4"
  scratch="$(mktemp -d)"
  if ! "$cpack_exe" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
  fi
  debs=("$scratch"/*.deb)
  [ -f "${debs[0]}" ] || {
    echo "FAIL: cpack made no .deb" >&2
    exit 1
  }
  deb="${debs[0]}"
else
  [ $# -eq 2 ] || usage
  deb="$1"
  version="$2"
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = trickmere ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"

# dpkg-shlibdeps finds nothing when it cannot read the binaries and the package still builds,
# so a Depends without the Qt libraries is the sign of a broken package, not a small one.
depends=", $(field Depends),"
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra; do
  case "$depends" in
    *", $package,"* | *", $package "*) ;;
    *) fail "Depends lacks $package: $(field Depends)" ;;
  esac
done

contents="$(dpkg-deb --contents "$deb" | awk '{ print $NF }')"
for path in ./usr/bin/trickmere ./usr/bin/trickmere-sim \
  ./usr/share/applications/org.trickmere.Trickmere.desktop \
  ./usr/share/metainfo/org.trickmere.Trickmere.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/trickmere.svg \
  ./usr/share/icons/hicolor/48x48/apps/trickmere.png \
  ./usr/share/doc/trickmere/copyright \
  ./usr/share/trickmere/translations/trickmere_de.qm \
  ./usr/share/trickmere/translations/trickmere_en.qm \
  ./usr/share/trickmere/translations/trickmere_es.qm; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

# The copyright file in Debian's machine-readable format, naming the program's licence.
copyright="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/trickmere/copyright 2>/dev/null || true)"
head -n1 <<<"$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not start with the machine-readable Format line"
grep -qx 'License: GPL-3.0-or-later' <<<"$copyright" || fail "the copyright file does not name GPL-3.0-or-later"
# A maintainer address that reaches nobody is a placeholder.
case "$(field Maintainer)" in
  *"<"*"@"*">"*) ;;
  *) fail "Maintainer is not a name with an address: '$(field Maintainer)'" ;;
esac
case "$(field Maintainer)" in
  *.invalid\> | *.example\> | *example.com\> | *localhost\>) fail "Maintainer is a placeholder: '$(field Maintainer)'" ;;
esac

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed for $deb" >&2
  exit 1
fi
echo "$(basename "$deb"): all package checks passed"
