#!/usr/bin/env bash
# Fails when a C or C++ source of the tree drifts from .clang-format, or when
# a CMake file has been through clang-format.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-format formats any file it is handed as C++: run over a folder's
# files, it turns a CMake file into one long statement that CMake still
# reads, with its paths split into words ("${dir} / tests / bin") and its
# comments run into the '#'. Such a file is one clang-format leaves as it
# is, which no CMake file of more than one line written by hand is: its
# commands start at the left edge, where clang-format would indent the
# second one as the continuation of the first.
check_cmake_files() {
  local file status=0
  while IFS= read -r file; do
    [ "$(wc -l <"$file")" -gt 1 ] || continue
    if clang-format --assume-filename=cmake.cpp <"$file" | cmp -s - "$file"; then
      echo "formatted as C++ (restore it from git and leave it to CMake): $file" >&2
      status=1
    fi
  done < <(git ls-files --cached --others --exclude-standard -- '*CMakeLists.txt' '*.cmake')
  return $status
}

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  [ ${#files[@]} -eq 0 ] || clang-format -i "${files[@]}"
  exit 0
fi
status=0
check_cmake_files || status=1
if [ ${#files[@]} -gt 0 ] && ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/varc-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/varc-format.$$ | cut -d: -f1 | sort -u | sed 's/^/badly formatted: /' >&2
  echo "run 'bash scripts/check-format.sh --fix' to format them" >&2
  status=1
fi
rm -f /tmp/varc-format.$$
exit $status
