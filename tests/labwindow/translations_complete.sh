#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text of the Lab is translated in every language: lupdate, run on copies of the tree's
# Qt Linguist files against the sources as they are now, adds no text and leaves none
# unfinished. A text added to the code since scripts/update-translations.sh last ran, or one
# still unfinished, is named with its language.
# Usage: translations_complete.sh LUPDATE SOURCE[:SOURCE...] TS...
set -euo pipefail
lupdate=$1
# The sources lupdate reads, separated by colons.
IFS=: read -ra sources <<<"$2"
shift 2
[ $# -gt 0 ] || { echo "FAIL: no translation given" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$copy" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
  }
  # The source of every message whose translation is unfinished (new ones are too).
  missing=$(awk '/<source>/ { s = $0 } /type="unfinished"/ { print s }' "$copy" |
    sed 's/^ *<source>//; s/<\/source>$//')
  count=$(grep -c '<message' "$copy" || true)
  if [ -n "$missing" ]; then
    echo "FAIL: $(basename "$ts") lacks $(wc -l <<<"$missing") of $count texts:" >&2
    echo "$missing" >&2
    failures=$((failures + 1))
  else
    echo "$(basename "$ts"): all $count texts translated"
  fi
done
[ "$failures" -eq 0 ] || {
  echo "run scripts/update-translations.sh, then translate the texts named" >&2
  exit 1
}
