#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages of the groups named (all of them by default), only those that are
# missing. It prints the download's size, apt's progress (what it fetches or sets up, and how far
# it has come) at least every few seconds while apt works, and one line per package as apt sets it
# up. Runs apt-get as root, or through sudo for another user.
#   install-deps.sh [build] [run] [test]   install the packages of these groups
#   install-deps.sh --list GROUP           print a group's packages, one a line
# build: what building the programs needs; debian/control's Build-Depends name the same (the
#        suite checks it), less build-essential, which a Debian build always has.
# run:   what the window needs at run time beyond the libraries it links: the font its layout is
#        measured in, and Qt's Wayland plugin for a Wayland desktop.
# test:  the suite's tools, sanitizers' libraries, linters, validators and packaging tools, and
#        git, which the tree's checks (scripts/check-tree.sh, reuse) read the tracked files from,
#        and emscripten with node for the WebAssembly build the suite runs.
set -euo pipefail

build=(build-essential cmake qt6-base-dev qt6-svg-dev libx11-dev)
run=(fonts-liberation2 qt6-wayland)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  xvfb xdotool libxfixes-dev openbox
  git clang-tidy-14 cppcheck reuse
  desktop-file-utils appstream man-db file shared-mime-info libxml2-utils
  debhelper lintian
  weston dbus at-spi2-core python3-pyatspi
  time
  emscripten nodejs
)

group() {
  case $1 in
    build) printf '%s\n' "${build[@]}" ;;
    run) printf '%s\n' "${run[@]}" ;;
    test) printf '%s\n' "${test[@]}" ;;
    *)
      echo "install-deps.sh: no group '$1' (build, run, test)" >&2
      exit 2
      ;;
  esac
}

if [ "${1:-}" = --list ]; then
  group "${2:?--list needs a group}"
  exit 0
fi
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build run test)
for g in "${groups[@]}"; do group "$g" >/dev/null; done

missing=()
for g in "${groups[@]}"; do
  while read -r p; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done < <(group "$g")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "install-deps.sh: ${missing[*]} missing; installing needs root or sudo" >&2
    exit 1
  }
  as_root=(sudo)
fi
# apt's status lines (APT::Status-Fd) come on its standard output, beside its usual lines. The
# descriptor is opened inside the command that sudo runs, since sudo closes every one above 2.
apt() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c 'exec apt-get "$@" 3>&1' apt-get \
    -q -o Dpkg::Use-Pty=0 -o APT::Status-Fd=3 "$@"
}

# How often, at least, apt's progress is shown while it works (and at most, so that its status
# lines, several a second, do not flood the terminal).
every=${CORVANE_PROGRESS_SECONDS:-2}
# show_apt DOWNLOADING: of apt's output keeps the download's size and what was fetched, each
# package as it is set up, and of its status lines the latest one, shown when $every seconds
# have passed since the last line printed; while apt writes nothing for that long, its latest
# status again. DOWNLOADING names what apt's downloads are for.
show_apt() {
  local line partial="" status="" last=-1 got wait=$every
  [ "$wait" -ge 1 ] || wait=1
  while :; do
    got=0
    IFS= read -r -t "$wait" line || got=$?
    if [ "$got" -gt 128 ]; then
      partial+=$line
      [ -z "$status" ] || { printf '  %s\n' "$status"; last=$EPOCHSECONDS; }
      continue
    fi
    [ "$got" -eq 0 ] || [ -n "$line$partial" ] || break
    line=$partial$line partial=""
    case $line in
      "Need to get "* | "Fetched "* | "Setting up "*)
        printf '  %s\n' "$line"
        last=$EPOCHSECONDS
        ;;
      dlstatus:* | pmstatus:*)
        [[ $line =~ ^(dl|pm)status:.*:([0-9]+)(\.[0-9]*)?:(.*)$ ]] || continue
        status="$1 ${BASH_REMATCH[2]}%: ${BASH_REMATCH[4]}"
        [ "${BASH_REMATCH[1]}" = dl ] || status="setting up ${BASH_REMATCH[2]}%: ${BASH_REMATCH[4]}"
        if [ "$last" -lt 0 ] || [ $((EPOCHSECONDS - last)) -ge "$every" ]; then
          printf '  %s\n' "$status"
          last=$EPOCHSECONDS
        fi
        ;;
    esac
    [ "$got" -eq 0 ] || break
  done
}

echo "Installing ${missing[*]} and what they need (${groups[*]}):" >&2
apt update | show_apt "reading the package lists" >&2
apt install -y --no-install-recommends "${missing[@]}" | show_apt downloading >&2
