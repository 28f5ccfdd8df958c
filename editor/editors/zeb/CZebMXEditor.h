#pragma once

#include "CZebKeypadPanelEditor.h"

#include <string>

class CConfParse;
class CVarcAppData;
class QPainter;
class TextFileWriter;

// The editor of the ZEB-MX control panel (38 keys: a keypad block of five
// columns and four rows, eight machine-control keys and panel functions),
// and through its model description the ZEB-SX. Its text is the keypad
// panels' text with the protect line after the misc section; the mouse
// tracking here also serves the ZEB-SX and ZEB-XY editors.
class CZebMXEditor : public CZebKeypadPanelEditor
{
public:
    // What differs between the ZEB-MX and the ZEB-SX.
    struct PanelKind
    {
        const char* modelText;
        const char* title;
        const char* caption;
        int editorId;
        int firstKeyFunction;
        int sixthKeyFunction;
    };

    static constexpr int kShowMask = 2031;
    static constexpr int kKeys = 38;
    static constexpr const char* kProtectLine = "ZEBXY_NEW_PROTECT_BTN";

    CZebMXEditor();
    ~CZebMXEditor() override;

    void BuildKeyLayout() override;
    int KeyCount() const override { return keyCount_; }
    const PanelKind& PanelModel() const { return kind_; }

    // Face and key assignment.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string& name, const std::string& unused) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    // Tracks the key under the pointer for the hover record.
    void OnPanelMouseMove(unsigned flags, int x, int y) override;

    // Set while the text read last carried the protect line.
    int protectFlag = 0;
    // The hover state: the key under the pointer (-1 none) and a copy of
    // its record (in use while it shows one); the pointer left the view.
    int hoverIndex = -1;
    CButtonDef hoverKey;
    bool pointerOutside = true;
    // Where the face put the default-destination box.
    ButtonRect defaultDestinationBox{};

protected:
    CZebMXEditor(const PanelKind& kind, int keyCount);
    int EditorIdOf(const std::string&) const override { return kind_.editorId; }
    void BeforeParse() override;
    void ReadSection(const std::string& header, CConfParse& parse) override;
    void ReadOtherMiscLine(const std::string& line) override;
    void WriteAfterMiscSection(TextFileWriter& text) const override;
    bool WritesKeyLine(int) const override { return true; }
    bool NeedsDestinationPlaceholder(bool defaultWritten, bool keypadWritten) const override
    {
        return !defaultWritten && !keypadWritten;
    }
    int FirstTargetKey() const override { return 0; }
    bool PutDevice(int index, int first, bool upper, bool destinations, int key) override;
    void BeforeDeviceDrop(int first) override;
    void AfterDevicePut(int index, bool destinations, int key) override;
    // Where the face sits in the view: keeps the view for the mouse
    // tracking and shows the standard buttons; the bottom of the buttons.
    int PlaceFace(const QRect& view);
    // Repaints the face after a change.
    void RepaintFace() const;
    // The text cannot say that a panel whose keypad keys name destination
    // groups has no default destination: the first destination of those
    // groups leads the destination section and stands for it, on the panel
    // as in a reader. Without them a blank line says there is none.
    void SettleDefaultDestination() override;

private:
    void ReadProtectButtonLine(CConfParse& parse);
    void AssignPicked(bool destinations, const std::string& name);

    PanelKind kind_;
    int keyCount_;
    ButtonRect view_{};
};
