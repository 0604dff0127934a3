#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the Lab's Qt Linguist files up to its sources: every text marked for translation (tr())
# in labwindow/ is added to labwindow/translations/corvane_lab_LANG.ts, unfinished, for a
# translator to fill in with Qt Linguist (linguist) or an editor; texts the code no longer has
# are dropped. Run from anywhere after a change to the Lab's texts; the suite's
# translations_complete test fails until every language has every text.
#   update-translations.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ -x "$lupdate" ] || {
  echo "update-translations.sh: no lupdate; install qt6-l10n-tools (scripts/install-deps.sh build)" >&2
  exit 1
}
# One file a language (CMakeLists.txt's CORVANE_LAB_LANGUAGES); a new language starts as an
# empty corvane_lab_LANG.ts there.
shopt -s nullglob
ts=("$top"/labwindow/translations/corvane_lab_*.ts)
[ ${#ts[@]} -gt 0 ] || { echo "update-translations.sh: no .ts in labwindow/translations" >&2; exit 1; }
"$lupdate" -no-obsolete -locations none "$top/labwindow" "$top/lab/ChoiceTable.cpp" -ts "${ts[@]}"

# The Lab's menu entry and the AppStream data: gettext's xgettext reads their English texts
# (AppStream's ITS rules say which), msgmerge adds each new one to packaging/po/LANG.po.
for tool in xgettext msgmerge msgcat; do
  command -v "$tool" >/dev/null || {
    echo "update-translations.sh: no $tool; install gettext (scripts/install-deps.sh build)" >&2
    exit 1
  }
done
its=/usr/share/gettext/its/metainfo.its
[ -f "$its" ] || { echo "update-translations.sh: no $its; install appstream" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext -L Desktop -k -kName -kGenericName -kComment -kKeywords -o "$work/desktop.pot" \
  "$top/packaging/corvane-lab.desktop.in"
xgettext --its="$its" -o "$work/metainfo.pot" "$top/packaging/corvane.metainfo.xml.in"
msgcat --no-location -o "$work/all.pot" "$work/desktop.pot" "$work/metainfo.pot"
for po in "$top"/packaging/po/*.po; do
  msgmerge --quiet --update --backup=none --no-location "$po" "$work/all.pot"
  echo "Updated $po"
done
