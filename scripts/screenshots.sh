#!/usr/bin/env bash
# Takes the pictures in docs/: each emulator, offscreen, on the real zebqj
# that zebqjConfig programmed from data/qj/sample-panel.conf, as the run
# command does (the end-to-end test that checks those keys saves them), and
# the device information panel and active devices pane from their tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev
VARC_SCREENSHOT_DIR="$PWD/docs" ctest --preset dev --output-on-failure \
  -R '^(EmulatorWithZebqj\.EachVariantDrawsTheSamplePanelsTexts|CDeviceInfoDlgTest\.Screenshot|CActiveDevViewTest\.Screenshot)$'
