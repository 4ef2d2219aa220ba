#!/bin/sh
# Reports every user-visible text of the main program and the chart library
# that the German catalogue does not translate (missing, empty or fuzzy).
set -eu
root=${1:?source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$root/vandelor/src" "$root/qmChart/src" -name '*.cpp' -o -name '*.h' | sort > "$work/files"
xgettext --language=C++ --keyword=_ --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2 \
  --from-code=UTF-8 --no-location -o "$work/sources.pot" -f "$work/files"
if msgcmp "$root/vandelor/locale/de.po" "$work/sources.pot" 2> "$work/report"; then
  echo "German catalogue covers every text: 1 passed, 0 failed"
else
  # Each report line names the template line of a text without a translation.
  grep 'not defined' "$work/report" | while IFS=: read -r _ line _; do
    sed -n "${line}p" "$work/sources.pot"
  done
  echo "$(grep -c 'not defined' "$work/report") texts without a German translation"
  echo "0 passed, 1 failed"
  exit 1
fi
