/*
 * Turns a live widget into an image, processing pending events between show and grab so that
 * layout has settled.
 */
#include "Screenshot.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

QImage Screenshot(QWidget& window, const char* file)
{
    window.show();
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/%2").arg(folder, file));
    return image;
}
