#!/usr/bin/env bash
# Builds the Debian package from a finished build folder, unpacks it into a scratch root and
# checks what a user gets: both programs' versions, the example plan's golden results from the
# installed tool, the desktop entry, the AppStream metadata, and manuals that format without
# warnings and name every command.
# Arguments: the build folder, the source folder, the project's version, a scratch folder.
set -euo pipefail
build=$1 source=$2 version=$3 scratch=$4

fail() { echo "FAILED: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/root" "$scratch/work"
(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log") \
    || { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
package=$(ls "$scratch"/azodiva_"$version"_*.deb)
dpkg-deb -f "$package" Depends | grep -q libqt6widgets6 \
    || fail "the package's dependencies lack the Qt libraries: $(dpkg-deb -f "$package" Depends)"
dpkg-deb -x "$package" "$scratch/root"
usr=$scratch/root/usr

[ "$("$usr/bin/azodiva-cli" --version)" = "azodiva-cli $version" ] || fail "azodiva-cli --version"
[ "$("$usr/bin/azodiva" --version)" = "azodiva $version" ] || fail "azodiva --version"
"$usr/bin/azodiva-cli" run "$source/examples/example.ret" --seed 1 --dir "$scratch/work" \
    >"$scratch/results.sch"
cmp -s "$scratch/results.sch" "$source/examples/example-results.sch" \
    || fail "the installed azodiva-cli's results of the example plan differ from the golden file"

app=com.brightwater.azodiva
desktop-file-validate "$usr/share/applications/$app.desktop"
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$app.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
    [ -s "$usr/share/icons/hicolor/${size}x$size/apps/$app.png" ] || fail "no ${size}px icon"
done
[ -s "$usr/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
grep -q 'pattern="\*.ret"' "$usr/share/mime/packages/$app.xml" || fail "no MIME type for *.ret"

for page in azodiva azodiva-cli; do
    manual=$usr/share/man/man1/$page.1.gz
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $page.1 warns: $warnings"
done

# Each command of `azodiva-cli --help` (and each calculator of `calc --help`) has a section of
# its own in azodiva-cli(1), headed `.SS NAME`.
commands() { "$usr/bin/azodiva-cli" "$@" --help | sed -n '/^Subcommands:/,$p' | awk 'NR>1 {print $1}'; }
sections=$(gzip -dc "$usr/share/man/man1/azodiva-cli.1.gz" | awk '$1 == ".SS" {print $2}' \
           | sed 's/\\-/-/g')
for command in $(commands) $(commands calc); do
    grep -qxF "$command" <<<"$sections" \
        || fail "azodiva-cli(1) has no section for '$command': add '.SS $command' to packaging/man/azodiva-cli.1"
done
echo "package checks passed: $(basename "$package")"
