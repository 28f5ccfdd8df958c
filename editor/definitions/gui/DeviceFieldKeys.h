#pragma once

class QKeyEvent;
class QLineEdit;

// The key filters of the fields that name and number a device, shared by
// the router device page and the device group definition dialog. Each
// answers whether the key is dropped before the field sees it.
namespace DeviceFieldKeys
{
// Extensions take hexadecimal digits and Backspace; Enter and Escape stay
// in the field instead of ending the dialog; Tab moves on.
bool DropsExtensionKey(const QKeyEvent& key);
// The 8-character extension size takes 1 to 8 and Backspace, and keeps
// Enter and Escape as the extensions do.
bool DropsSize8Key(const QKeyEvent& key);
// A digit that would take the index text, with the digit added at its end,
// past the largest device index is refused with a message.
bool DropsIndexKey(const QLineEdit& index, const QKeyEvent& key);
} // namespace DeviceFieldKeys
