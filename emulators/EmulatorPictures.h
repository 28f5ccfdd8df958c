#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The emulators' pictures, drawn in code: the 800 x 200 background, the
// 284 x 38 logo on a background colour that is left out when drawn, and the
// icons of CONNECT and of the collapse toggle (off and on states).
namespace EmulatorPictures
{

QImage Background();
QImage Logo(const QString& panelName);
QIcon ConnectIcon();
QIcon ToggleIcon();
QIcon WindowIcon();

} // namespace EmulatorPictures
