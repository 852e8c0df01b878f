#!/usr/bin/env bash
# Sets up the working folder the program runs in, and brings it up to date from the shipped files:
#
#   tools/setup_working_folder.sh RESOURCES TARGET
#
# TARGET gets the folders Program/, includes/, terrain/, texture/, Documentation/ and Dokumentation/
# (the program runs in Program/ and finds the others as "..\includes\..." and so on). They are
# filled from RESOURCES:
#   RESOURCES/Program/...        -> TARGET/Program/...   (the rail catalogues, the compile template)
#   RESOURCES/includes/...       -> TARGET/includes/...
#   RESOURCES/terrain/...        -> TARGET/terrain/...
#   RESOURCES/texture/...        -> TARGET/texture/...
#   RESOURCES/Documentation/...  -> TARGET/Documentation/...
#   RESOURCES/Dokumentation/...  -> TARGET/Dokumentation/...
#   files directly in RESOURCES  -> TARGET/Program/
# RESOURCES/dialogs is compiled into the program and not copied.
#
# It also makes, empty, the folders a compile needs beside Program/: those of the macro library that
# the generated Macro lines name ("..\Rails\...", "..\Moving\..." and so on), where the library's
# ".api" objects go, and the simulator's scenery folder that the shipped settings and compile
# template name ("..\FS2000\scenery\rail\scenery"), where the template's copy step puts the
# compiled scenery. A folder that exists already is left as it is.
#
# A file is never overwritten once the user has changed it: TARGET/.quenda-manifest keeps the
# checksum of every file as it was copied. A file that still has that checksum is replaced by a newer
# shipped version; a file that differs from it (or that the user made before the first copy) is kept,
# and a line says so.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 RESOURCES TARGET" >&2
    exit 2
fi
resources=$(cd "$1" && pwd)
target=$2
manifest="$target/.quenda-manifest"

folders=(Program includes terrain texture Documentation Dokumentation)
compile_folders=(Rails Moving Movrail Movstat Movroad Bridges Stations Details API FS2000/Scenery/Rail/Scenery)
for folder in "${folders[@]}" "${compile_folders[@]}"; do
    mkdir -p "$target/$folder"
done
target=$(cd "$target" && pwd)

declare -A copied=()   # relative path -> checksum of the copy made earlier
if [ -f "$manifest" ]; then
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        copied["${line#*  }"]="${line%%  *}"
    done <"$manifest"
fi

new_manifest=$(mktemp "$target/.quenda-manifest.XXXXXX")
trap 'rm -f "$new_manifest"' EXIT
added=0
updated=0
kept=0

checksum() { sha256sum "$1" | cut -d' ' -f1; }

record() { printf '%s  %s\n' "$1" "$2" >>"$new_manifest"; }

# place SOURCE RELATIVE-PATH
place() {
    local source=$1 relative=$2
    local destination="$target/$relative"
    local shipped current earlier
    shipped=$(checksum "$source")
    earlier=${copied[$relative]:-}
    if [ ! -e "$destination" ]; then
        mkdir -p "$(dirname "$destination")"
        cp "$source" "$destination"
        record "$shipped" "$relative"
        added=$((added + 1))
        return
    fi
    current=$(checksum "$destination")
    if [ "$current" = "$shipped" ]; then
        record "$shipped" "$relative"
    elif [ -n "$earlier" ] && [ "$current" = "$earlier" ]; then
        cp "$source" "$destination.quenda-new"
        mv "$destination.quenda-new" "$destination"
        record "$shipped" "$relative"
        updated=$((updated + 1))
    else
        echo "kept your own version of $relative"
        [ -z "$earlier" ] || record "$earlier" "$relative"
        kept=$((kept + 1))
    fi
}

# place_tree SOURCE-FOLDER TARGET-FOLDER
place_tree() {
    local from=$1 to=$2 file
    [ -d "$from" ] || return 0
    while IFS= read -r -d '' file; do
        place "$file" "$to/${file#"$from"/}"
    done < <(find "$from" -type f -print0 | sort -z)
}

for folder in "${folders[@]}"; do
    place_tree "$resources/$folder" "$folder"
done
while IFS= read -r -d '' file; do
    place "$file" "Program/$(basename "$file")"
done < <(find "$resources" -maxdepth 1 -type f -print0 | sort -z)

shopt -s nullglob
for other in "$resources"/*/; do
    name=$(basename "$other")
    case " ${folders[*]} dialogs " in
        *" $name "*) ;;
        *) echo "note: resources/$name is not part of the working folder" ;;
    esac
done

mv "$new_manifest" "$manifest"
trap - EXIT
echo "working folder $target: $added added, $updated updated, $kept kept as changed"
