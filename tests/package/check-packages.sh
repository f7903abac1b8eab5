#!/usr/bin/env bash
# Checks the packages as a user gets them: SHA256SUMS lists every package and each checksum
# holds; the .deb is unpacked into a scratch root, each .zip into a scratch directory, and
# the program found there runs one session with piped input (the Windows one under wine).
#   check-packages.sh [PACKAGE_DIR]   (build/packages by default, where make package writes)
# The directory holds the packages of the project's version: one .deb and, where the cross
# compilers were installed, the .zip of each Windows program.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
wine_run=$source_dir/cmake/wine-run.sh
scratch=$(mktemp -d)
wine_prefix=$scratch/wineprefix
cleanup() {
  [ -d "$wine_prefix" ] && "$wine_run" "$wine_prefix" --stop
  rm -rf "$scratch"
}
trap cleanup EXIT

# The session "1", "1" and an empty reply to the pause; with standard output on a pipe every
# record after the first begins with the CR LF that ends the line before it.
sed 's/$/\r/' > "$scratch/expected" <<'EOF'
*   *  *   *  ****       ***      *   *****
*   *  *   *  *   *     *   *    **       *
*   *  *   *  *   *         *   * *      *
*****  *   *  ****        **   *  *     *
*   *  *   *  *             *  *****    *
*   *  *   *  *         *   *     *     *
*   *   ***   *          ***      *     *   Orhun Tezmaki

Please enter the distance in meters:(r)
Please enter the particle charge: (z)
The Columb potential is    1.437061E-09

Programi sonlandirmak icin enter a basiniz.

EOF

failures=0
fail() {
  echo "FAIL $package: $*" >&2
  failures=$((failures + 1))
}

# Runs the session through the program command in "$@" and compares its standard output.
check_session() {
  local status=0
  printf '1\n1\n\n' | "$@" > "$scratch/actual" 2> "$scratch/stderr" || status=$?
  [ "$status" -eq 0 ] || fail "the session ended with status $status: $(cat "$scratch/stderr")"
  if ! cmp -s "$scratch/expected" "$scratch/actual"; then
    fail "the session's output differs from the expected bytes:"
    diff <(sed -n l "$scratch/expected") <(sed -n l "$scratch/actual") > "$scratch/diff" || true
    head -n 20 "$scratch/diff" >&2
  fi
}

# "$1" must list exactly the lines in "$2" (sorted), nothing more.
check_list() {
  [ "$1" = "$2" ] || fail "holds"$'\n'"$1"$'\n'"instead of"$'\n'"$2"
}

check_deb() {
  local field
  [ "$(dpkg-deb -f "$package" Package)" = coulomb ] || fail "the package name is not coulomb"
  [ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "its version is not $version"
  for field in Maintainer Description Section Architecture; do
    [ -n "$(dpkg-deb -f "$package" "$field")" ] || fail "its $field field is empty"
  done
  # A statically linked program needs no other package.
  for field in Depends Pre-Depends; do
    [ -z "$(dpkg-deb -f "$package" "$field")" ] || fail "it has a $field field"
  done
  check_list "$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sort)" \
             "$(printf '%s\n' ./usr/bin/coulomb ./usr/share/doc/coulomb/changelog.gz \
                  ./usr/share/doc/coulomb/copyright ./usr/share/lintian/overrides/coulomb \
                  ./usr/share/man/man1/coulomb.1.gz)"
  # Debian's package checker: not one error or warning (its notes and hints may stay).
  if ! command -v lintian > /dev/null; then
    fail "lintian is not installed (tools/install-deps.sh installs it)"
  elif ! lintian --fail-on error,warning "$package" > "$scratch/lintian" 2>&1; then
    fail "lintian reports:"$'\n'"$(cat "$scratch/lintian")"
  fi

  local root=$scratch/root
  rm -rf "$root"
  dpkg -x "$package" "$root"
  zcat "$root/usr/share/man/man1/coulomb.1.gz" | cmp -s - "$source_dir/doc/coulomb.1" ||
    fail "its manual page is not doc/coulomb.1"
  # The copyright file's last paragraph holds the licence's terms, lines 5 on of LICENSE.
  awk '/^License: MIT$/ {text = ""; next} {text = text $0 "\n"} END {printf "%s", text}' \
      "$root/usr/share/doc/coulomb/copyright" | sed 's/^ //; s/^\.$//' |
    cmp -s - <(tail -n +5 "$source_dir/LICENSE") ||
    fail "its copyright file does not hold the licence terms of LICENSE"
  check_session "$root/usr/bin/coulomb"
}

# The machine field of a Windows program's PE header: 014c for x86, 8664 for x86-64.
pe_machine() {
  local header
  header=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
  od -An -t x2 -j $((header + 4)) -N 2 "$1" | tr -d ' '
}

check_zip() {
  local name kind machine triplet
  name=$(basename "$package" .zip)
  kind=${name#coulomb-"$version"-}
  case $kind in
    win32) machine=014c triplet=i686-w64-mingw32 ;;
    win64) machine=8664 triplet=x86_64-w64-mingw32 ;;
    *) fail "its name does not end in win32.zip or win64.zip"; return ;;
  esac
  check_list "$(unzip -Z1 "$package" | grep -v '/$' | sort)" \
             "$(printf '%s\n' "$name/LICENSE.txt" "$name/README.txt" "$name/bin/coulomb.exe")"

  local dir=$scratch/$name text
  rm -rf "$dir"
  unzip -q "$package" -d "$scratch"
  # A Windows text file ends every line in CR LF.
  for text in README.txt LICENSE.txt; do
    if grep -q -e $'[^\r]$' -e '^$' "$dir/$text" ||
       [ "$(tail -c 2 "$dir/$text" | od -An -t x1 | tr -d ' ')" != 0d0a ]; then
      fail "$text has a line that does not end in CR LF"
    fi
  done
  tr -d '\r' < "$dir/LICENSE.txt" | cmp -s - "$source_dir/LICENSE" ||
    fail "LICENSE.txt is not LICENSE"
  [ "$(pe_machine "$dir/bin/coulomb.exe")" = "$machine" ] ||
    fail "bin/coulomb.exe is not a $kind program"
  # The version that Windows shows in the file's properties, read by the cross tools'
  # resource compiler; and the read-me's first line.
  local resource field
  resource=$("$triplet-windres" -i "$dir/bin/coulomb.exe" -O rc 2>&1) || true
  for field in FileVersion ProductVersion; do
    grep -qF "VALUE \"$field\", \"$version\"" <<< "$resource" ||
      fail "bin/coulomb.exe's version resource gives no $field $version"
  done
  head -n 1 "$dir/README.txt" | grep -q "^coulomb $version " ||
    fail "README.txt's first line does not name version $version"
  check_session "$wine_run" "$wine_prefix" "$dir/bin/coulomb.exe"
}

directory=${1:-$source_dir/build/packages}
version=$(sed -n 's/^project(coulomb VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
shopt -s nullglob
packages=("$directory/coulomb_${version}_"*.deb "$directory/coulomb-$version-"*.zip)
shopt -u nullglob
package=$directory
[ "$(find "$directory" -maxdepth 1 -name '*.deb' | wc -l)" -eq 1 ] ||
  fail "holds no .deb of version $version or more than one"
listed=$(awk '{print $2}' "$directory/SHA256SUMS" 2> /dev/null | sort)
check_list "$listed" "$(cd "$directory" && ls | grep -v '^SHA256SUMS$' | sort)"
(cd "$directory" && sha256sum --check --quiet SHA256SUMS) > "$scratch/sums" 2>&1 ||
  fail "its SHA256SUMS does not hold:"$'\n'"$(cat "$scratch/sums")"

for package in "${packages[@]}"; do
  before=$failures
  case $package in
    *.deb) check_deb ;;
    *.zip) check_zip ;;
  esac
  [ "$failures" -ne "$before" ] || echo "ok   $package"
done
[ "$failures" -eq 0 ] && echo "ok   $directory/SHA256SUMS"
