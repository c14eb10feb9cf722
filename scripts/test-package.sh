#!/usr/bin/env bash
# Builds the Debian package from a configured build, checks it with lintian (no error allowed),
# installs it as a user would, runs both installed programs and removes the package again.
#   scripts/test-package.sh [BUILD_DIR]   (default $BAGQUOTE_BUILD_DIR or build; needs root or sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${BAGQUOTE_BUILD_DIR:-build}}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
rm -f "$build_dir"/bagquote_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
package=$(ls "$build_dir"/bagquote_"$version"_*.deb)
echo "built $package"
depends=$(dpkg-deb --field "$package" Depends)
echo "$depends"

fail() {
    echo "test-package: $*" >&2
    exit 1
}

# Signatures are checked by libsodium at run time; its headers and minisign are for building
# and testing only.
grep -q 'libsodium23' <<<"$depends" || fail "the package does not depend on libsodium23"
! grep -qE 'libsodium-dev|minisign' <<<"$depends" \
    || fail "the package depends on what only building or testing needs"

# Debian's own checks of the package: any error fails; warnings and notes are shown.
lintian_status=0
lintian_report=$(lintian --fail-on error --info "$package" 2>&1) || lintian_status=$?
grep -v '^running with root privileges' <<<"$lintian_report" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors in $package"
echo "lintian: no errors"

remove_package() {
    if dpkg-query -W -f='${Status}' bagquote 2>/dev/null | grep -q 'install ok installed'; then
        $sudo apt-get remove -y -qq bagquote >/dev/null
    fi
}
# A package left by an earlier run would hide this one: apt keeps an installed equal version.
remove_package
trap remove_package EXIT
$sudo apt-get install -y -qq --no-install-recommends "$(realpath "$package")" >/dev/null

[ "$(/usr/bin/bagquote-cli --version)" = "bagquote-cli $version" ] \
    || fail "installed bagquote-cli --version is not 'bagquote-cli $version'"
quote=$(/usr/bin/bagquote-cli --quantity 5000 --fabric laminated)
grep -q '单  价  为：' <<<"$quote" || fail "installed bagquote-cli printed no unit price"
# The installed book is the built-in one, and a good one.
/usr/bin/bagquote-cli --check-prices /usr/share/bagquote/prices.json >/dev/null \
    || fail "the installed price book does not check"
[ "$(/usr/bin/bagquote-cli --print-prices)" = "$(cat /usr/share/bagquote/prices.json)" ] \
    || fail "the installed price book is not the built-in one"
# A book signed as a factory signs it verifies with the installed program.
signed=$(mktemp -d)
minisign -G -W -p "$signed/factory.pub" -s "$signed/factory.key" >/dev/null
cp /usr/share/bagquote/prices.json "$signed/prices.json"
minisign -S -s "$signed/factory.key" -m "$signed/prices.json" >/dev/null
verified=0
/usr/bin/bagquote-cli --check-prices "$signed/prices.json" --signature \
    "$signed/prices.json.minisig" --public-key "$signed/factory.pub" >/dev/null || verified=$?
rm -rf "$signed"
[ "$verified" -eq 0 ] || fail "installed bagquote-cli does not verify a book signed by minisign"
[ "$(QT_QPA_PLATFORM=offscreen /usr/bin/bagquote --version)" = "bagquote $version" ] \
    || fail "installed bagquote --version is not 'bagquote $version'"

# The window runs until it is closed: still running after 5 s (timeout's 124) means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/bagquote || status=$?
[ "$status" -eq 124 ] || fail "installed bagquote ended with $status instead of running"

# The window's parts that it loads when first used: in the package, each with every library it
# needs installed.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build_dir/CMakeCache.txt")
for part in report_box price_update; do
    module=/usr/$libdir/bagquote/plugins/libbagquote_${part}_part.so
    [ -f "$module" ] || fail "the package did not install $module"
    ! ldd "$module" | grep 'not found' || fail "$module needs a library that is not installed"
done

for file in /usr/share/applications/io.github.bagquote.Bagquote.desktop \
            /usr/share/metainfo/io.github.bagquote.Bagquote.metainfo.xml \
            /usr/share/icons/hicolor/256x256/apps/io.github.bagquote.Bagquote.png \
            /usr/share/man/man1/bagquote.1.gz /usr/share/man/man1/bagquote-cli.1.gz \
            /usr/share/doc/bagquote/copyright /usr/share/doc/bagquote/changelog.gz \
            /usr/share/bagquote/prices.json; do
    [ -f "$file" ] || fail "the package did not install $file"
done

remove_package
trap - EXIT
[ ! -e /usr/bin/bagquote ] || fail "removing the package left /usr/bin/bagquote"
echo "package installed, ran and was removed"
