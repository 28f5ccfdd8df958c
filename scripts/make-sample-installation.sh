#!/usr/bin/env bash
# Makes the sample installation in $VARC_ROOT/sample (default
# ~/.local/share/varc/sample) with the release build's VarcSample: a
# document and its data store with one JR-4 controller (routers, levels,
# sources and destinations from data/sample/controller.txt), a QJ32 panel,
# a KOR-32 and a ZEB-48, with the discovery and mount-point addresses at
# 127.0.0.1.
# Usage: make-sample-installation.sh <bin folder>
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
bin="$1"
root="${VARC_ROOT:-$HOME/.local/share/varc}"
mkdir -p "$root"
VARC_ROOT="$root" VARC_MESSAGES_TO_STDERR=1 "$bin/VarcSample" "$root/sample" "$repo/data/sample/controller.txt"
