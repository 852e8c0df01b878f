#!/bin/sh
# Makes the Wine prefix that the compile tests under Wine share, fresh for each test run (the first
# start of Wine in a new prefix takes several seconds, the later ones a fraction of a second).
# Without Wine there is nothing to make: the tests then say that they were skipped and why.
#
#   tests/wine/make_prefix.sh PREFIX
set -eu
prefix=$1
wine=
for candidate in wine wine64 /usr/lib/wine/wine64; do
    if command -v "$candidate" >/dev/null 2>&1; then
        wine=$(command -v "$candidate")
        break
    fi
done
if [ -z "$wine" ]; then
    echo "Wine is not installed: no prefix made"
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" cmd /c exit </dev/null
echo "Wine prefix made in $prefix"
