#pragma once

#include "IMessageTarget.h"

#include <functional>
#include <string>
#include <vector>

class CCfgControls;
class CCfgCtrlAttrib;
class CCfgPanelQJ32;

// What the button attribute sheet writes into the QJ keys it shows: the
// shown key, or every key of a multiple selection, and the messages that
// tell the panel dialog which rows to redraw. Texts, statuses and devices
// go to the whole selection; colours and option words only to the shown
// key, whose dialog copies them into the other selected rows.
class QJAttributeEditor
{
public:
    // Posted to the panel dialog.
    static constexpr unsigned kRowsChanged = WM_USER + 108;
    static constexpr unsigned kColourChanged = WM_USER + 110;
    static constexpr unsigned kStickyChanged = WM_USER + 111;
    static constexpr unsigned kNameSizeChanged = WM_USER + 112;
    static constexpr unsigned kSecondOptionChanged = WM_USER + 113;
    static constexpr unsigned kPressedOnLoadChanged = WM_USER + 116;
    // wParam of kColourChanged.
    static constexpr int kOnColour = 0;
    static constexpr int kOffColour = 1;
    static constexpr int kComboColour = 2;

    explicit QJAttributeEditor(IMessageTarget* dialog = nullptr) : dialog_(dialog) {}
    void SetDialog(IMessageTarget* dialog) { dialog_ = dialog; }

    // The key shown from now on, with its buttons-grid row; without
    // keepSelection the multiple selection is emptied.
    void Show(CCfgControls* control, CCfgPanelQJ32* panel, int row, bool keepSelection);
    // A multiple selection of the grid rows firstRow to lastRow.
    void SetSelection(const std::vector<CCfgControls*>& controls, CCfgPanelQJ32* panel, int firstRow, int lastRow);
    // Forgets the shown key and the selection, so that a change typed into
    // an emptied page reaches no key.
    void Forget();

    CCfgControls* Current() const { return current_; }
    CCfgPanelQJ32* Panel() const { return panel_; }
    int CurrentRow() const { return row_; }
    const std::vector<CCfgControls*>& Selection() const { return selection_; }

    // Changes to the shown key or the whole selection.
    void OnCmdStatusChanged(int statusId, const std::string& statusName);
    // A key text the panel could not get back is written nowhere: the
    // result is then the reason, which the page shows; empty when taken.
    std::string OnPrimaryTextChanged(const std::string& text);
    std::string OnSecondaryTextChanged(const std::string& text);
    std::string OnAuxTextChanged(const std::string& text);
    void OnStatusTypeChanged(int statusType);
    void OnCategoryChanged(int part, const std::string& name);
    void OnCategoryItemChanged(int value, const std::string& name);
    void OnMenuChanged(int menuId, const std::string& name);
    void OnComboDeviceChanged(int value, const std::string& name);
    void OnSecondDeviceChanged(int index, const std::string& name);
    void OnComboListChanged(int font);

    // Changes to the shown key only.
    void OnButtonOnColorChanged(int colour);
    void OnButtonOffColorChanged(int colour);
    void OnComboColorChanged(int colour);
    void OnStickyChanged(int options);
    void OnFontChanged(int options);
    void OnPartitionChanged(int options);
    void OnSecondOptionChanged(int options);

    // What one of the posted attribute messages changes in another key of
    // the selection.
    static void ApplyPosted(CCfgControls& key, unsigned message, int wParam, int value);

private:
    using Change = std::function<void(CCfgControls&)>;

    // False when there is no key to write.
    bool WriteAll(const Change& change);
    std::string WriteKeyText(const std::string& text, std::string CCfgCtrlAttrib::*field);
    void WriteAllAndRedraw(const Change& change);
    void WriteCurrent(const Change& change, unsigned message, int wParam, int lParam);
    void Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    IMessageTarget* dialog_;
    CCfgControls* current_ = nullptr;
    CCfgPanelQJ32* panel_ = nullptr;
    int row_ = -1;
    std::vector<CCfgControls*> selection_;
    int firstRow_ = -1;
    int lastRow_ = -1;
};
