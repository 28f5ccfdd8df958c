#!/usr/bin/env bash
# Takes the pictures in docs/: each emulator, offscreen, on the real zebqj
# that zebqjConfig programmed from data/qj/sample-panel.conf, as the QJ
# simulation command does (the end-to-end suite that checks those keys saves
# them); the editor's main window on the sample installation; the settings
# dialogs; the device information panel and the active devices pane; a KOR
# and a ZEB panel opened in the main window; the definition dialogs; the
# ends of the first-hour journeys through the main window; the label
# dialog and the printed label pages of a KOR-32 and a ZEB-48.
# With --check [BUILD_FOLDER] it only makes sure that every suite named
# below exists in that build folder (build/dev by default; a test of the
# test command runs it on its own build folder), so that no picture silently
# stops being taken.
set -euo pipefail
cd "$(dirname "$0")/.."
suites=(EmulatorWithZebqj SampleInstallationTest SettingsDialogsScreenshot CDeviceInfoDlgTest
  CActiveDevViewTest DefinitionScreenshots CZEBQJDlgTest CMainFrameQJFunctionTreeTest
  SystemOverviewPainterTest ZebFaceTest TieLineDialogs CSalvoEditDlgTest CZeb72EditorTest
  CZebXYEditorTest ZebDisplayFaceScreenshot CConfigFENDlgTest PanelEditorsEndToEndTest
  KorPanelJourney Models/DymPanelJourney FirstHourJourney DevicePanesJourney ControllerJourney PrintJourney QJSimulationJourney
  CMainFrameQJPanelTest SmallScreenJourney QJPanelEditJourney PanelLabelPrintingTest ShadedDialogButtons CAttrbColorDlgFileNamesTest CColorSelectPageTest)
pattern="^($(IFS='|'; echo "${suites[*]}"))\$"
if [ "${1:-}" = "--check" ]; then
  listed=$(ctest --test-dir "${2:-build/dev}" -N)
  missing=0
  for suite in "${suites[@]}"; do
    if ! grep -qE "Test +#[0-9]+: ${suite}\$" <<<"$listed"; then
      echo "screenshots.sh: no test suite is named ${suite}" >&2
      missing=1
    fi
  done
  exit $missing
fi
bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev
VARC_SCREENSHOT_DIR="$PWD/docs" ctest --preset dev --output-on-failure -R "$pattern"
