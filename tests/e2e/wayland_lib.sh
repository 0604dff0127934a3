# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the Wayland scripts: a headless Weston compositor of the script's own, in the runtime
# folder of the script's isolated run (isolate.sh), with no X display anywhere in the
# environment. Sets WORK (a scratch folder, removed at the end) and WAYLAND_DISPLAY; skips (exit
# status 77) without Weston. Needs fail and skip (verdicts.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../common/isolate.sh" "$0" "$@"

command -v weston >/dev/null || skip "no Weston (Debian package weston)"
unset DISPLAY QT_QPA_PLATFORM
WORK=$(mktemp -d)
export WAYLAND_DISPLAY=corvane-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --log="$WORK/weston.log" &
WESTON_PID=$!
# The program, once a script has started it as PID, goes before its compositor.
wayland_cleanup() {
  [ -n "${PID:-}" ] && kill -KILL "$PID" 2>/dev/null
  kill "$WESTON_PID" 2>/dev/null
  wait "$WESTON_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap 'wayland_cleanup || true' EXIT
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || fail "Weston ended at start: $(tail -n3 "$WORK/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "Weston opened no socket in 10 s"
