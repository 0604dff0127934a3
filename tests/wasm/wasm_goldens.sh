#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The model, the lab and the runner's text core built to WebAssembly with Debian's emscripten and
# run under node: every golden case without a picture gives the kept output byte for byte, a CSV
# written to a file is the one written to standard output, and the default map comes out the same
# as the native build's, whose computation time is printed beside WebAssembly's, both measured
# here. The WebAssembly tree is configured once in WASM_DIR and rebuilt on every run.
# usage: wasm_goldens.sh SOURCE_DIR WASM_DIR NATIVE_MAP_TIME
set -u
source_dir=$1
wasm_dir=$2
native_map_time=$3
tests=$source_dir/tests/tools
began=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$tests/tally.sh"

for tool in emcmake node; do
  command -v "$tool" >/dev/null || {
    fail "tools" "$tool not found, so nothing can be checked (bash scripts/install-deps.sh test)"
    exit 1
  }
done
# Debian's emscripten finds its JavaScript parser (acorn) among Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [[ ! -f $wasm_dir/CMakeCache.txt ]]; then
  emcmake cmake -S "$source_dir" -B "$wasm_dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCORVANE_WITH_QT=OFF -DCORVANE_BUILD_BENCH=ON \
    >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    fail "configure" "emcmake cmake failed"
    exit 1
  }
fi
if ! cmake --build "$wasm_dir" -j "${CORVANE_WASM_JOBS:-6}" --target corvane-chase corvane_map_time \
  >"$work/build.log" 2>&1; then
  grep -E "error|warning" -A3 "$work/build.log" | head -40
  fail "build" "the WebAssembly build failed"
  exit 1
fi
echo "built in $((SECONDS - began)) s"

# The runner as golden_check.sh starts a program.
runner=$work/corvane-chase
printf '#!/bin/sh\nexec node %q "$@"\n' "$wasm_dir/tools/corvane-chase.js" >"$runner"
chmod +x "$runner"

# The cases whose last bits are the C library's (libm_cases.txt): their tolerance.
declare -A tolerance
while read -r name within; do
  [[ $name =~ ^[a-z] ]] && tolerance[$name]=$within
done <"$(dirname "${BASH_SOURCE[0]}")/libm_cases.txt"

cases=0
while read -r name rest; do
  [[ $name =~ ^[a-z] ]] || continue
  [[ " $rest " == *" FILE "* ]] && continue
  cases=$((cases + 1))
  if result=$(bash "$tests/golden_check.sh" "$runner" "$tests/golden" "$name"); then
    ok "golden $name${tolerance[$name]+ (byte for byte)}"
  elif [[ -z ${tolerance[$name]+set} ]]; then
    fail "golden $name" "$result"
  else
    read -r -a args <<<"$rest"
    "$runner" "${args[@]}" >"$work/$name.txt" 2>/dev/null
    echo "exit=$?" >>"$work/$name.txt"
    if close=$(awk -v tolerance="${tolerance[$name]}" -f "$(dirname "${BASH_SOURCE[0]}")/close_enough.awk" \
      "$work/$name.txt" "$tests/golden/$name.txt"); then
      ok "golden $name within ${tolerance[$name]}: $close"
    else
      fail "golden $name" "beyond ${tolerance[$name]}: $close"
    fi
  fi
done <"$tests/golden/cases.txt"
for name in "${!tolerance[@]}"; do
  grep -qE "^$name " "$tests/golden/cases.txt" || fail "libm_cases.txt" "no golden case $name"
done
((cases > 0)) || fail "golden" "no case without a picture in cases.txt"

# A CSV into a file, through node's own file system: the same bytes as on standard output.
"$runner" --scenario fog --csv - >"$work/fog-out.csv" 2>/dev/null
if ! "$runner" --scenario fog --csv "$work/fog.csv" >/dev/null 2>&1; then
  fail "csv file" "the runner failed to write $work/fog.csv"
elif ! cmp -s "$work/fog.csv" "$work/fog-out.csv" || [[ ! -s $work/fog.csv ]]; then
  fail "csv file" "the CSV file differs from the one on standard output"
else
  ok "csv file"
fi

# The default map on one thread, natively and in WebAssembly, each the best of three.
native=$("$native_map_time" 1 3)
wasm=$(node "$wasm_dir/bench/corvane_map_time.js" 1 3)
if [[ $(head -1 <<<"$native") != "$(head -1 <<<"$wasm")" || -z $native ]]; then
  fail "map" "native [$native], WebAssembly [$wasm]"
else
  ok "map $(head -1 <<<"$native")"
  native_s=$(sed -n 's/^seconds=//p' <<<"$native")
  wasm_s=$(sed -n 's/^seconds=//p' <<<"$wasm")
  awk -v n="$native_s" -v w="$wasm_s" 'BEGIN {
    printf "map computation, one thread: native %.4f s, WebAssembly %.4f s, ratio %.2f\n", n, w, w / n
  }'
fi
echo "$cases golden cases; $((SECONDS - began)) s in all"
((failures == 0))
