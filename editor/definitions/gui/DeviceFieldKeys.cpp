/*
 * Decides key by key what a device field may receive. The extension and size filters look at the
 * key code and admit a short list of keys, while the index filter looks at the typed character and
 * tests the text it would produce. A result of true means that the caller must swallow the key.
 */
#include "DeviceFieldKeys.h"

#include "DeviceNameRules.h"
#include "Format.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace
{

bool IsKeyBetween(int key, int first, int last)
{
    return key >= first && key <= last;
}

// Enter and Escape in a filtered field do not reach the dialog's buttons.
bool IsClosingKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

bool IsTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

bool DeviceFieldKeys::DropsExtensionKey(const QKeyEvent& key)
{
    const int code = key.key();
    if (IsTab(code))
        return false;
    // Qt gives a letter the same key code with or without Shift, so "a" and "A" both pass while
    // "G" is dropped. Arrow keys and Delete are dropped as well.
    const bool hexDigit = IsKeyBetween(code, Qt::Key_0, Qt::Key_9) || IsKeyBetween(code, Qt::Key_A, Qt::Key_F);
    return IsClosingKey(code) || !(hexDigit || code == Qt::Key_Backspace);
}

bool DeviceFieldKeys::DropsSize8Key(const QKeyEvent& key)
{
    const int code = key.key();
    if (IsTab(code))
        return false;
    return IsClosingKey(code) || !(IsKeyBetween(code, Qt::Key_1, Qt::Key_8) || code == Qt::Key_Backspace);
}

bool DeviceFieldKeys::DropsIndexKey(const QLineEdit& index, const QKeyEvent& key)
{
    const QString typed = key.text();
    // Only a single typed digit is checked; Backspace, Tab and letters go through to the field.
    if (typed.size() != 1 || !typed[0].isDigit())
        return false;
    // With "12" in the field and 3 typed, the text tested is "123".
    if (DeviceNameRules::IndexTextAllowed(ToWin1252(index.text() + typed)))
        return false;
    ShowMessageBox(
        Format("The device index cannot be greater than: %d or less than 0", DeviceNameRules::kMaxDeviceIndex));
    return true;
}
