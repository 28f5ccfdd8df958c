/*
 * Checks that a button turns its stored caption into an editor operation and that hovering asks
 * for one repaint per visit of the mouse. SetCommandContext stores the id, name and caption, RunOn
 * picks the operation by caption and calls it on the editor, and RecordingEditor keeps the call as
 * text to compare.
 */
#include "CUButton.h"
#include "CVarcEditor.h"

#include <gtest/gtest.h>

namespace
{

// Records which editor operation a button reached, with what.
class RecordingEditor : public CVarcEditor
{
public:
    bool Save() override { return Note("save"); }
    void EndEdit() override { Note("cancel"); }
    void AddDevice(int id, const std::string& name) override { Note("add device", id, name); }
    void DeleteDevice(int id, const std::string& name) override { Note("delete", id, name); }
    void SelectTemplatePanel() override { Note("select template"); }
    void SaveAndProgram() override { Note("program"); }
    bool Note(const std::string& what, int id = 0, const std::string& name = "")
    {
        // The id is kept just when a name comes with it: 7 and "P1" give "add device 7 P1", while
        // "save" stands alone.
        reached = what + (name.empty() ? "" : " " + std::to_string(id) + " " + name);
        return true;
    }
    std::string reached = "nothing";
};

TEST(UButtonTest, StoredCaptionsReachTheirOperations)
{
    const std::pair<const char*, const char*> cases[] = {
        {"OK", "save"},
        {"Save", "save"},
        {"Cancel", "cancel"},
        {"Add Device", "add device 7 P1"},
        {"Delete", "delete 7 P1"},
        {"Select Template", "select template"},
        {"Template is:", "select template"},
        {"Program", "program"},
        {"Quit", "nothing"},
        {"Prog/Exit", "nothing"},
        {"Device Linker", "nothing"},
        {"ok", "nothing"},
    };
    for (const auto& [caption, reached] : cases)
    {
        // A fresh editor starts at "nothing", so a caption that reaches no operation cannot
        // inherit the previous case's result. Case matters: "OK" saves, "ok" does nothing.
        RecordingEditor editor;
        CUButton button;
        button.SetCommandContext(7, "P1", caption);
        button.RunOn(editor);
        EXPECT_EQ(reached, editor.reached) << caption;
    }
}

TEST(UButtonTest, HoverRepaintsOnceUntilTheMouseLeaves)
{
    CUButton button;
    EXPECT_EQ(CUButton::kNormal, button.StateFor(false));
    EXPECT_TRUE(button.OnMouseMove());
    // The hover is already on, so a second move asks for no repaint.
    EXPECT_FALSE(button.OnMouseMove());
    EXPECT_EQ(CUButton::kHover, button.StateFor(false));
    // Pressed takes precedence over hover.
    EXPECT_EQ(CUButton::kPressed, button.StateFor(true));
    EXPECT_TRUE(button.OnMouseLeave());
    EXPECT_EQ(CUButton::kNormal, button.StateFor(false));
}

} // namespace
