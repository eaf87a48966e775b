#!/usr/bin/env bash
# Checks the given files, or all, with clang-format and clang-tidy. Headers are checked through the sources.
set -euo pipefail
cd "$(dirname "$0")/.."

files=("$@")
[ $# -gt 0 ] || mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)

clang-format-14 --dry-run --Werror "${files[@]}"

# The debug preset has no precompiled headers, which clang could not read. So this also shows that every file
# includes what it needs.
cmake --preset debug --log-level=WARNING >/dev/null
printf '%s\n' "${files[@]}" | sed -n '/\.cpp$/p' |
  xargs --no-run-if-empty --max-args=4 --max-procs="${JOBS:-$(nproc)}" clang-tidy-22 -p build/debug --quiet
