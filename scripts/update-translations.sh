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
"$lupdate" -no-obsolete -locations none "$top/labwindow" -ts "${ts[@]}"
