#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: a release build installed under /usr, its Qt dependencies found by
# dpkg-shlibdeps. Prints the path of the .deb on its last line.
# The build folder is $TRICKMERE_DEB_BUILD_DIR, by default build-deb/ in the checkout.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TRICKMERE_DEB_BUILD_DIR:-$root/build-deb}"
out_dir="$build_dir/packages"

"$root/scripts/install-deps.sh" --packaging

generator=()
if [ ! -f "$build_dir/build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
# -O2 as Debian builds its own packages; GCC 12 at -O3 also raises false -Wrestrict errors
# inside std::string, which -Werror turns fatal.
cmake -S "$root" -B "$build_dir/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTRICKMERE_BUILD_TESTS=OFF -DTRICKMERE_BUILD_BENCH=OFF -DTRICKMERE_SANITIZE=OFF >/dev/null
cmake --build "$build_dir/build" -j "$(nproc)"

rm -rf "$out_dir"
mkdir -p "$out_dir"
(cd "$build_dir/build" && cpack -G DEB -B "$out_dir" >"$out_dir/cpack.log" 2>&1) || {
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

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/build/CMakeCache.txt")"
bash "$root/packaging/check-deb.sh" "$deb" "$version" >&2
echo "$deb"
