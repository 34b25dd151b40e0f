#!/usr/bin/env bash
# Renders the program's SVG icon as the PNG files that the program carries as its
# window icon and that the package installs beside the SVG:
#   packaging/icons/NxN/APP_ID.png for each size N that packaging/icons/sizes names.
# The PNG files are kept in the tree, so building never needs the renderer: run
# this after changing the SVG and commit what it writes. It needs rsvg-convert,
# from the Debian package librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null \
    || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }

app_id=edu.tamsfield.KanjiLearning
read -r -a sizes <packaging/icons/sizes
for size in "${sizes[@]}"; do
    mkdir -p "packaging/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "packaging/icons/${size}x${size}/$app_id.png" "packaging/$app_id.svg"
done
ls -l packaging/icons/*/"$app_id.png"
