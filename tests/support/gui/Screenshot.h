#pragma once

#include <QImage>

class QWidget;

// Shows the window, lets it paint and grabs its picture; when
// VARC_SCREENSHOT_DIR names a folder (scripts/screenshots.sh), the picture
// is also saved there under the file name.
QImage Screenshot(QWidget& window, const char* file);
