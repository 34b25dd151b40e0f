#!/usr/bin/env bash
# Builds the Debian package in a scratch folder and checks it as a packager would:
#   1. a Release build's `package` target gives PACKAGE_VERSION_ARCH.deb;
#   2. its control fields: name, section, Depends naming the Qt libraries and
#      the Japanese font package, and Recommends naming Qt's Wayland plugin;
#   3. lintian reports no error;
#   4. unpacked with dpkg -x, it holds the program, desktop entry, the SVG icon
#      and its PNG renditions, metadata, manual page and doc folder (with the
#      learner's README that the manual page points to, and no second copy of
#      the licence beside copyright), and the entry and the metadata name the
#      installed program and icon, ask for launch feedback and pass their
#      validators;
#   5. the unpacked program starts under Xvfb and maps its window with its
#      exact caption, an icon (_NET_WM_ICON) and the WM_CLASS that the desktop
#      entry's StartupWMClass names, without Qt's SVG icon engine or any image
#      format plugin loaded.
# Usage: package_test.sh CMAKE SOURCE_DIR SCRATCH_DIR PACKAGE APP_ID VERSION
set -euo pipefail

source "$(dirname "$0")/xdisplay.sh"

cmake=$1
source_dir=$2
scratch=$3
package=$4
app_id=$5
version=$6

rm -rf "$scratch"
mkdir -p "$scratch"
build=$scratch/build
root=$scratch/root

# 1. The package, from a Release build of its own.
"$cmake" -S "$source_dir" --preset package -B "$build" >"$scratch/configure.log" 2>&1 \
    || { cat "$scratch/configure.log"; fail "configuring the Release build failed"; }
"$cmake" --build "$build" -j2 --target package >"$scratch/package.log" 2>&1 \
    || { tail -n 40 "$scratch/package.log"; fail "the package target failed"; }
arch=$(dpkg --print-architecture)
deb=$build/${package}_${version}_${arch}.deb
[ -f "$deb" ] || fail "the package target gave no $(basename "$deb"): $(ls "$build"/*.deb 2>/dev/null)"
echo "built $(basename "$deb")"

# 2. Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package is \"$(field Package)\", not $package"
[ "$(field Version)" = "$version" ] || fail "Version is \"$(field Version)\", not $version"
[ "$(field Section)" = education ] || fail "Section is \"$(field Section)\", not education"
[ -n "$(field Maintainer)" ] || fail "the package has no Maintainer"
[ "$(field Description | wc -l)" -ge 3 ] || fail "the package has no long description"
depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-ipafont-gothic fonts-liberation2; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends does not name $needed: $depends"
done
echo "Depends: $depends"
recommends=$(field Recommends)
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommends" \
    || fail "Recommends does not name qt6-wayland: $recommends"
echo "Recommends: $recommends"

# 3. lintian: no error (its warnings and notes are shown).
lintian_out=$(lintian "$deb" 2>&1 || true)
grep -v "running with root privileges" <<<"$lintian_out" || true
if grep -q '^E:' <<<"$lintian_out"; then
    fail "lintian reports errors"
fi

# 4. The installed files.
dpkg -x "$deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
icon=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
for file in "$desktop" "$metainfo" "$icon" "$root/usr/share/man/man1/kanjilearn.1.gz" \
    "$root/usr/share/doc/$package/copyright" "$root/usr/share/doc/$package/changelog.gz" \
    "$root/usr/share/doc/$package/README"; do
    [ -s "$file" ] || fail "the package does not install ${file#"$root"}"
done
[ -x "$root/usr/bin/kanjilearn" ] || fail "the package does not install /usr/bin/kanjilearn"
grep -q '<svg' "$icon" || fail "the installed icon is no SVG image"
read -r -a sizes <"$source_dir/packaging/icons/sizes"
[ ${#sizes[@]} -gt 0 ] || fail "packaging/icons/sizes names no icon size"
for size in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -s "$png" ] || fail "the package does not install ${png#"$root"}"
    file "$png" | grep -q "PNG image data, $size x $size," \
        || fail "${png#"$root"} is no $size x $size PNG image: $(file -b "$png")"
done

# The doc folder is the learner's: the README that the manual page names, what
# the two windows do and how to type Japanese; the licence only in copyright.
docs=$(cd "$root/usr/share/doc/$package" && ls | tr '\n' ' ')
[ "$docs" = "README changelog.gz copyright " ] || fail "the doc folder holds $docs"
see_also=$(zcat "$root/usr/share/man/man1/kanjilearn.1.gz" | sed -n '/^\.SH SEE ALSO/,$p')
grep -q "/usr/share/doc/$package/README" <<<"$see_also" \
    || fail "the manual page's SEE ALSO does not name the README: $see_also"
grep -q '"Check Expression"' "$root/usr/share/doc/$package/README" \
    || fail "the README does not tell of \"Check Expression\""
grep -q 'input method' "$root/usr/share/doc/$package/README" \
    || fail "the README does not tell how to type Japanese"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects ${desktop#"$root"}"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects ${metainfo#"$root"}"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = kanjilearn ] || fail "the entry's Exec \"$(entry Exec)\" is not the installed program"
[ "$(entry Icon)" = "$app_id" ] || fail "the entry's Icon \"$(entry Icon)\" is not the installed icon"
[ "$(entry Terminal)" = false ] || fail "the entry does not say Terminal=false"
[ "$(entry StartupNotify)" = true ] || fail "the entry does not say StartupNotify=true"
grep -q '^Categories=.*Education;' "$desktop" || fail "the entry is not in the Education menu"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $app_id.desktop"
grep -q "<binary>kanjilearn</binary>" "$metainfo" || fail "the metadata does not provide kanjilearn"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metadata names no MIT licence"

# 5. The installed program on a display of its own.
start_display
caption="Tamsfield University: Online Kanji Learning Program"
(
    unset QT_QPA_PLATFORM
    exec "$root/usr/bin/kanjilearn"
) &
pid=$!
on_exit 'kill "$pid" 2>/dev/null'
find_window() { xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -n 1 | grep .; }
mapped_or_ended() { ! kill -0 "$pid" 2>/dev/null || find_window; }
Deadline=30 wait_for "the installed program mapped no window" mapped_or_ended
kill -0 "$pid" 2>/dev/null || fail "the installed program ended before its window came on view"
window=$(find_window)
name=$(xprop -id "$window" _NET_WM_NAME)
[ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] \
    || fail "the window's caption is not exactly \"$caption\": $name"
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q "Icon (" <<<"$icon" || fail "the window carries no icon: $icon"
echo "window icon sizes: $(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$icon" | tr '\n' ' ')"
# The icon is drawn without Qt's SVG icon engine, and nothing at start loads an
# image format plugin (each asked in turn whether it reads an icon's file).
maps=$(cat "/proc/$pid/maps")
grep -q libQt6Gui <<<"$maps" || fail "no Qt library in /proc/$pid/maps: is it the program?"
! grep -q 'libqsvgicon\|libQt6Svg' <<<"$maps" \
    || fail "the program loaded Qt's SVG icon engine: $(grep -o '/[^ ]*svg[^ ]*' <<<"$maps" | sort -u)"
! grep -q '/iconengines/\|/imageformats/' <<<"$maps" \
    || fail "the program loaded image plugins: $(grep -o '/[^ ]*/\(iconengines\|imageformats\)/[^ ]*' <<<"$maps" | sort -u)"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
startup_class=$(entry StartupWMClass)
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] \
    || fail "WM_CLASS \"$wm_class\" differs from the entry's StartupWMClass \"$startup_class\""
echo "window mapped: \"$caption\", WM_CLASS $wm_class"
echo "PASS ($(basename "$deb"))"
