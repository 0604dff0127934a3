# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts that read the program as a screen reader does: runs the script as a fresh
# user of its own (isolate.sh), whose session bus starts the accessibility bus on demand, with
# Qt's accessibility bridge on, and gives it `screen_reader tree|chase` (screen_reader.py). Each
# script starts with
#   source "$(dirname "$0")/a11y_lib.sh" "$@"
# and starts its display after it (lib.sh, or xvfb_start), which hands the display to the bus.
# A missing tool skips the test (exit status 77) with a line that names it.
source "$(dirname "${BASH_SOURCE[0]}")/../common/isolate.sh" "$0" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/verdicts.sh"

# Debian's pyatspi belongs to Debian's Python, which another Python on the path may hide.
A11Y_PYTHON=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then
    A11Y_PYTHON=$candidate
    break
  fi
done
[ -n "$A11Y_PYTHON" ] || skip "no Python with pyatspi (Debian package python3-pyatspi)"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  skip "no accessibility bus launcher (Debian package at-spi2-core)"

# Qt's bridge otherwise waits for a screen reader to say it is listening.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A display started otherwise than by xvfb_start (which does this itself) must be handed to the
# services the bus starts from then on.
a11y_use_display() {
  dbus-update-activation-environment DISPLAY
}

A11Y_DRIVER="$(dirname "${BASH_SOURCE[0]}")/screen_reader.py"
screen_reader() {
  "$A11Y_PYTHON" "$A11Y_DRIVER" "$@"
}
