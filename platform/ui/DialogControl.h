#pragma once

#include "DialogUnits.h"

#include <span>

// The kinds of control a dialog template holds.
enum class ControlKind
{
    PushButton,
    Static,
    Edit,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    ListBox,
    // A report-style list with columns.
    ListView,
    ProgressBar,
};

// Style bits of a dialog control, combined with |.
namespace ControlStyle
{
constexpr unsigned kNone = 0x0;
constexpr unsigned kDisabled = 0x1;
constexpr unsigned kReadOnly = 0x2;
constexpr unsigned kMultiLine = 0x4;
// An edit that takes digits only.
constexpr unsigned kNumber = 0x8;
constexpr unsigned kHidden = 0x10;
// A combo box whose list is the only choice (no typing).
constexpr unsigned kDropDownList = 0x20;
// A one-line static text centred vertically in its rectangle.
constexpr unsigned kCenterVertical = 0x40;
// A push button the dialog draws itself: made by the dialog's button maker.
constexpr unsigned kOwnerDraw = 0x80;
} // namespace ControlStyle

// Statics without an id of their own.
constexpr int IDC_STATIC = -1;

// One line of a dialog template.
struct DialogControl
{
    ControlKind kind;
    int id;
    const char* text;
    DialogRect rect;
    unsigned style = ControlStyle::kNone;
};

// A dialog template: caption, size in dialog units and the controls.
struct DialogTemplate
{
    const char* caption;
    int cx;
    int cy;
    std::span<const DialogControl> controls;
};
