#pragma once

#include "CPropertyPage.h"
#include "QJAttributeLists.h"
#include "QJDeviceChoice.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FieldNotice;
class QComboBox;
class QLineEdit;
class QJAttributeEditor;

// What every command page of the button attribute sheet shares: the
// read-only "Cmd Function:" edit, the "Cmd Status:" list and the ready flag.
// While the flag is clear (the sheet fills the page, or the page resets
// itself) no change reaches the keys.
class CQJCommandPage : public CPropertyPage
{
public:
    static constexpr int kStatus = 1379;
    // The key texts of the pages that have them.
    static constexpr int kPrimaryText = 1381;
    static constexpr int kSecondaryText = 1013;
    static constexpr int kAuxText = 1014;

    CQJCommandPage(int resourceId, int functionEdit);

    // Where a device double-clicked in a page's picker goes at once (the
    // working view's assignment), with its kind: 5 source, 6 destination.
    using DeviceRoute = std::function<void(int kind, const std::string& name)>;

    void SetEditor(QJAttributeEditor* editor) { editor_ = editor; }
    void SetDeviceRoute(DeviceRoute route) { route_ = std::move(route); }
    bool IsReady() const { return ready_; }
    void SetReady(bool ready) { ready_ = ready; }

    void SetFunctionText(const std::string& text);
    void FillStatuses(const std::vector<QJAttributeLists::Item>& statuses, int selectedId);
    void SetKeyTexts(const std::string& primary, const std::string& secondary, const std::string& aux);
    // Selects the first font of a font list, then the key's font.
    void ShowFont(int fontList, int font);
    // Selects the status shown under that name.
    void SetStatusText(const std::string& name);
    // Empties the page's fields without telling the sheet.
    void OnReset() override;

    // Fills a list and selects the item whose data is selected (none when
    // no item has it).
    static void FillCombo(QComboBox& combo, const std::vector<QJAttributeLists::Item>& items, int selected);

protected:
    struct PickedDevice
    {
        int index;
        std::string name;
    };

    // Runs the source or destination picker on the shown panel's tables,
    // opened on the current device; nothing on Cancel or without a panel.
    std::optional<PickedDevice> PickDevice(int kind, const QJDeviceChoice::Texts& texts, const std::string& currentName,
                                           int currentIndex);
    // After the page's Build: the status list and the page's look.
    void BindCommon();
    // Fills a font list and sends its choice as the key's font.
    void BindFontList(int fontList);
    // Sends the three key texts on every keystroke.
    void BindKeyTexts();
    // A list's choice (data and text) or an edit's text, while ready.
    void ForwardChoice(int id, std::function<void(QJAttributeEditor&, int, const std::string&)> change);
    // A refused text gives way to the shown key's texts again, the caret
    // where it was before the refused keys, and the reason shows beside the
    // edit for a while, also as the user types on.
    void ForwardText(int id, std::function<std::string(QJAttributeEditor&, const std::string&)> change);
    // The sheet's writer while the page is ready, else null.
    QJAttributeEditor* Editor() const { return ready_ ? editor_ : nullptr; }
    // The page's own fields to empty on reset.
    virtual void ResetControls() {}

private:
    // The shown key's texts, without telling the sheet.
    void ShowKeyTexts();
    void RefuseText(QLineEdit& edit, const std::string& typed, const std::string& refusal);

    int functionEdit_;
    QJAttributeEditor* editor_ = nullptr;
    DeviceRoute route_;
    FieldNotice* notice_;
    bool ready_ = true;
};
