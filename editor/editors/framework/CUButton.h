#pragma once

#include <QRect>

#include <string>

class CVarcEditor;
class QPainter;

// A command button of the editors: a plain text button whose click becomes
// an editor command by the caption it stores (not by its window text), sent
// with the editor id and device name it carries. The widget in the working
// view forwards clicks, paints and hover changes here.
class CUButton
{
public:
    enum Command
    {
        kNoCommand,
        kSave,
        kCancel,
        kAddDevice,
        kAddGroup,
        kReplicate,
        kEditDevice,
        kDeleteGroup,
        kDelete,
        kStore,
        kVerify,
        kProgram,
        kLogicalPhysical,
        kSelectTemplate,
        kEditGroupNames,
        kCustomStatus,
        kValidateNames,
        kDeviceLinker
    };

    enum DrawState
    {
        kNormal,
        kHover,
        kPressed
    };

    void SetCommandContext(int editorId, const std::string& deviceName, const std::string& caption);
    // The command of a caption; kNoCommand for any other text.
    static Command CommandOf(const std::string& caption);
    Command ClickCommand() const { return CommandOf(caption_); }
    // Runs the command's editor operation on the editor shown (the working
    // view's own steps around it, such as closing the tab, are its own).
    void RunOn(CVarcEditor& editor) const;

    // Draws the button in its state: fill, centred text, then the frame.
    static void Paint(QPainter& painter, const QRect& rect, const std::string& text, DrawState state);
    DrawState StateFor(bool pressed) const { return pressed ? kPressed : hover_ ? kHover : kNormal; }
    // True when the button must repaint.
    bool OnMouseMove();
    bool OnMouseLeave();

    const std::string& Caption() const { return caption_; }
    const std::string& DeviceName() const { return deviceName_; }
    int EditorId() const { return editorId_; }

private:
    std::string caption_;
    std::string deviceName_;
    int editorId_ = 0;
    bool hover_ = false;
};
