#!/usr/bin/env bash
# Takes the pictures in docs/: each emulator, offscreen, on the real zebqj
# that zebqjConfig programmed from data/qj/sample-panel.conf, as the QJ
# simulation command does (the end-to-end test that checks those keys saves
# them); the editor's main window on the sample installation; the settings
# dialogs; the device information panel and the active devices pane; a KOR
# and a ZEB panel opened in the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev
VARC_SCREENSHOT_DIR="$PWD/docs" ctest --preset dev --output-on-failure \
  -R '^(EmulatorWithZebqj|SampleInstallationTest|SettingsDialogsScreenshot|CDeviceInfoDlgTest|CActiveDevViewTest|DefinitionScreenshots|CZEBQJDlgTest|CMainFrameQJFunctionTreeTest|SystemOverviewPainterTest|ZebFaceTest|TieLineDialogs|CSalvoEditDlgTest|CZeb72EditorTest|CZebXYEditorTest|ZebDisplayFaceScreenshot|CConfigFENDlgTest|PanelEditorsEndToEndTest)$'
