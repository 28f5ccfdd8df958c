#pragma once

#include "CPropertyPage.h"

#include <functional>

class CCfgCtrlAttrib;
class CColorPickerCB;
class CMyPropertySheet;
class QCheckBox;
class QJAttributeEditor;

// The "Button Attributes" tab of the button attribute sheet: the key's on,
// off and combo colours and its behaviour and disable flags. Every change
// goes through the sheet's writer to the key the sheet shows; Enter and
// Escape stay on the page, so that neither reaches the dialog around it.
class CColorSelectPage : public CPropertyPage
{
public:
    static constexpr int kResourceId = 596;
    static constexpr int kHeading = 1429;
    static constexpr int kOnLabel = 1544;
    static constexpr int kOnColour = 1382;
    static constexpr int kOffLabel = 1545;
    static constexpr int kOffColour = 1430;
    static constexpr int kComboLabel = 1490;
    static constexpr int kComboColour = 1491;
    static constexpr int kStickyLabel = 1432;
    static constexpr int kSticky = 1431;
    static constexpr int kNameSizeLabel = 1434;
    static constexpr int kEightChar = 1435;
    static constexpr int kFourChar = 1436;
    static constexpr int kPressedOnLoadLabel = 1438;
    static constexpr int kPressedOnLoad = 1433;
    static constexpr int kLoadFullMenuLabel = 1542;
    static constexpr int kLoadFullMenu = 1543;
    static constexpr int kDisplayLabelLabel = 1488;
    static constexpr int kDisplayLabel = 1489;
    static constexpr int kDisableSource = 1486;
    static constexpr int kDisableDestination = 1487;
    static constexpr int kSpare = 1437;

    explicit CColorSelectPage(CMyPropertySheet& sheet);

    void SetEditor(QJAttributeEditor* editor) { editor_ = editor; }
    // Every colour definition of the sheet in each colour picker.
    void FillColourLists();
    // Shows the colours and flags of the key the sheet shows.
    void ShowAttributes();
    void ShowDisplayLabel(bool show);
    void ShowComboColour(bool show);
    void ShowLoadFullMenu(bool show);

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CColorPickerCB* CreatePicker(int id, const DialogRect& rect);
    void ApplyLook();
    void BindColours();
    void BindColour(CColorPickerCB& picker, std::function<void(QJAttributeEditor&, int)> change);
    void BindFlags();
    void BindCheck(int id, const std::function<void(bool checked)>& clicked);
    void OnNameSize(bool fourChar, bool checked);
    void OnEnterOnNameSize(bool fourChar);
    // The record of the key shown, null when there is none.
    CCfgCtrlAttrib* Record() const;
    QCheckBox* Check(int id) const;

    CMyPropertySheet& sheet_;
    QJAttributeEditor* editor_ = nullptr;
    CColorPickerCB* on_ = nullptr;
    CColorPickerCB* off_ = nullptr;
    CColorPickerCB* combo_ = nullptr;
};
