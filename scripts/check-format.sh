#!/usr/bin/env bash
# Fails when a C or C++ source of the tree drifts from .clang-format.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/varc-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/varc-format.$$ | cut -d: -f1 | sort -u | sed 's/^/badly formatted: /' >&2
  rm -f /tmp/varc-format.$$
  echo "run 'bash scripts/check-format.sh --fix' to format them" >&2
  exit 1
fi
rm -f /tmp/varc-format.$$
