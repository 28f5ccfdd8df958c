/*
 * Maps a button's caption to a command, runs that command on an editor, and draws the button in
 * one of three looks. SetCommandContext supplies the editor id and device name that RunOn passes
 * to the editor calls that need them, so it has to come before a click is run. Painting takes all
 * it needs as arguments, and the mouse handlers only keep the hover flag and report back to their
 * caller.
 */
#include "CUButton.h"

#include "CVarcEditor.h"

#include <QPainter>

#include <array>

namespace
{

// One row of the caption table; several captions may lead to the same command.
struct CaptionCommand
{
    const char* caption;
    CUButton::Command command;
};

// Compared in this order, exactly.
constexpr CaptionCommand kCaptions[] = {
    {"OK", CUButton::kSave},
    {"Save", CUButton::kSave},
    {"Cancel", CUButton::kCancel},
    {"Quit", CUButton::kNoCommand},
    {"Prog/Exit", CUButton::kNoCommand},
    {"Add Device", CUButton::kAddDevice},
    {"Add Group", CUButton::kAddGroup},
    {"Replicate", CUButton::kReplicate},
    {"Edit Device", CUButton::kEditDevice},
    {"Grp Delete", CUButton::kDeleteGroup},
    {"Delete", CUButton::kDelete},
    {"Store", CUButton::kStore},
    {"Verify", CUButton::kVerify},
    {"Program", CUButton::kProgram},
    {" Logical/Physical ", CUButton::kLogicalPhysical},
    {"Select Template", CUButton::kSelectTemplate},
    {"Template is:", CUButton::kSelectTemplate},
    {"Edit Group Names", CUButton::kEditGroupNames},
    {"Custom Status", CUButton::kCustomStatus},
    {" Validate 4 char names", CUButton::kValidateNames},
    {"Device Linker", CUButton::kDeviceLinker},
};

// Colours and frame position for one draw state. The inset is the distance in pixels from the
// button's left and top edges to its frame lines.
struct StateLook
{
    QColor fill;
    QColor text;
    int inset;
    QColor topLeft;
    QColor bottomRight;
};

// Indexed by the numeric value of DrawState, so the rows must keep the order of that enum. The
// first two have a light top left and dark bottom right edge, which looks raised; the third swaps
// light and dark and looks pressed.
const std::array<StateLook, 3> kLooks = {{
    {QColor(180, 180, 180), QColor(50, 50, 50), 2, QColor(222, 222, 222), QColor(140, 140, 140)},
    {QColor(210, 210, 210), QColor(0, 0, 0), 1, QColor(232, 232, 232), QColor(140, 140, 140)},
    {QColor(222, 222, 222), QColor(0, 0, 0), 1, QColor(128, 128, 128), QColor(255, 255, 255)},
}};

} // namespace

void CUButton::SetCommandContext(int editorId, const std::string& deviceName, const std::string& caption)
{
    editorId_ = editorId;
    deviceName_ = deviceName;
    caption_ = caption;
}

// Case and blanks count: " Logical/Physical " matches only with its blank at each end. An unknown
// caption gives kNoCommand, the same result as "Quit", so a caller cannot tell the two apart.
CUButton::Command CUButton::CommandOf(const std::string& caption)
{
    for (const CaptionCommand& entry : kCaptions)
    {
        if (caption == entry.caption)
            return entry.command;
    }
    return kNoCommand;
}

// Each command leads to at most one editor call. Those that act on a device or group get the
// stored id and name, so a stale context would reach the wrong one.
void CUButton::RunOn(CVarcEditor& editor) const
{
    switch (ClickCommand())
    {
    case kSave:
        editor.Save();
        break;
    case kCancel:
        editor.EndEdit();
        break;
    case kAddDevice:
        editor.AddDevice(editorId_, deviceName_);
        break;
    case kAddGroup:
        editor.AddGroup(editorId_, deviceName_);
        break;
    case kReplicate:
        editor.Replicate(editorId_, deviceName_);
        break;
    case kEditDevice:
        editor.EditDevice();
        break;
    case kDeleteGroup:
        editor.DeleteGroup(editorId_, deviceName_);
        break;
    case kDelete:
        editor.DeleteDevice(editorId_, deviceName_);
        break;
    case kStore:
        editor.Store(editorId_, deviceName_);
        break;
    case kVerify:
        editor.Verify(editorId_, deviceName_);
        break;
    case kProgram:
        editor.SaveAndProgram();
        break;
    case kLogicalPhysical:
        editor.EditLogicalToPhysical({}, 0);
        break;
    case kSelectTemplate:
        editor.SelectTemplatePanel();
        break;
    case kEditGroupNames:
        editor.EditGroupNames(editorId_);
        break;
    case kCustomStatus:
        editor.EditCustomStatus(editorId_);
        break;
    case kValidateNames:
        editor.ValidateFourCharNames(editorId_);
        break;
    case kDeviceLinker:
    case kNoCommand:
        break;
    }
}

void CUButton::Paint(QPainter& painter, const QRect& rect, const std::string& text, DrawState state)
{
    // There is no range check: the state must be one of the three that have a row in the table.
    const StateLook& look = kLooks[static_cast<size_t>(state)];
    painter.save();
    painter.fillRect(rect, look.fill);
    painter.setPen(look.text);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(text.c_str()));
    // The extra one comes off the right and bottom. For a button 80 by 20 at the origin with inset
    // 1, the frame lines run from 1 to 77 across and from 1 to 17 down.
    const QRect frame = rect.adjusted(look.inset, look.inset, -look.inset - 1, -look.inset - 1);
    painter.setPen(look.topLeft);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    // Drawn after the top left pair, so the corners where the two colours meet take this one.
    painter.setPen(look.bottomRight);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    painter.restore();
}

// True only for the move that switches hover on; further moves give false until OnMouseLeave
// clears the flag.
bool CUButton::OnMouseMove()
{
    if (hover_)
        return false;
    hover_ = true;
    return true;
}

// Unlike a move, this reports true even when hover was already off.
bool CUButton::OnMouseLeave()
{
    hover_ = false;
    return true;
}
