#pragma once

#include <QIcon>

// The pictures of the main window's tool bar buttons: the desktop's icon
// theme where it has a fitting picture, else a small drawing that says what
// the command does (sending to devices, checking them, the data store, the
// text editor, list export and import).
class ToolBarPictures
{
public:
    static QIcon For(int id);

private:
    static QIcon Drawn(int id);
};
