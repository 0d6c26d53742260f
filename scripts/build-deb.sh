#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: the package preset (a release build installed under /usr, its Qt
# dependencies found by dpkg-shlibdeps) in build-deb/ unless TRICKMERE_BUILD_DIR says otherwise,
# the .deb in its packages/ folder. Prints the path of the .deb on its last line.
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/install-deps.sh"
use_preset package
configure
build_quietly

out_dir="$build_dir/packages"
rm -rf "$out_dir"
mkdir -p "$out_dir"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out_dir" >"$out_dir/cpack.log" 2>&1 || {
  cat "$out_dir/cpack.log" >&2
  exit 1
}
rm -rf "$out_dir/_CPack_Packages"

debs=("$out_dir"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "expected one .deb in $out_dir" >&2
  exit 1
fi
deb="${debs[0]}"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
bash "$root/packaging/check-deb.sh" "$deb" "$version" >&2
echo "$deb"
