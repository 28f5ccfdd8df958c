/*
 * Translates Qt key events into virtual-key codes and shift and control flags, so that key
 * handling can work without Qt's own codes.
 */
#include "VirtualKeyMapping.h"

#include <QKeyEvent>

unsigned ToVirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt numbers these keys by their upper-case ASCII codes, so Key_A is 0x41 with or without
    // Shift and needs no table.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<unsigned>(key);
    switch (key)
    {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; it becomes a plain tab here, and ModifiersOf
    // supplies the shift.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_F2:
        return VK_F2;
    default:
        return 0;
    }
}

KeyModifiers ModifiersOf(const QKeyEvent& event)
{
    return KeyModifiers{event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier),
                        (event.modifiers() & Qt::ControlModifier) != 0};
}
