/*
 * Carries the user's input on a command page to the attribute editor, and the key's values back
 * into the controls. The Bind methods connect lists and edits to editor calls, which run only
 * while the page is ready and has an editor. Code that fills the page clears the ready flag first,
 * because setting a text raises the same signal as typing. A derived page calls the Bind methods
 * after its Build, since they look up existing controls.
 */
#include "CQJCommandPage.h"

#include "CCfgControls.h"
#include "CSrcDstSelectDlg.h"
#include "FieldNotice.h"
#include "MessageBox.h"
#include "QJAttributeEditor.h"
#include "QJPanelDeviceTables.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLineEdit>

CQJCommandPage::CQJCommandPage(int resourceId, int functionEdit)
    : CPropertyPage(resourceId), functionEdit_(functionEdit), notice_(new FieldNotice(*this))
{
}

void CQJCommandPage::BindCommon()
{
    // Without this the page would not paint the palette's window colour set below.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(214, 230, 230));
    setPalette(colours);
    Control(functionEdit_)->setStyleSheet("background-color: rgb(255, 255, 224);");
    ForwardChoice(kStatus, [](QJAttributeEditor& editor, int id, const std::string& name)
                  { editor.OnCmdStatusChanged(id, name); });
}

void CQJCommandPage::ForwardChoice(int id, std::function<void(QJAttributeEditor&, int, const std::string&)> change)
{
    auto* combo = Control<QComboBox>(id);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling a
    // list sends nothing. It also comes when the user picks the item already selected, which is
    // then sent again.
    connect(combo, &QComboBox::activated, this,
            [this, combo, change = std::move(change)]
            {
                if (ready_ && editor_ != nullptr && combo->currentIndex() >= 0)
                    change(*editor_, combo->currentData().toInt(), ToWin1252(combo->currentText()));
            });
}

void CQJCommandPage::ForwardText(int id, std::function<std::string(QJAttributeEditor&, const std::string&)> change)
{
    auto* edit = Control<QLineEdit>(id);
    // textChanged also fires when code sets the text, so here the ready flag is what keeps a fill
    // from being written back to the keys.
    connect(edit, &QLineEdit::textChanged, this,
            [this, edit, change = std::move(change)]
            {
                if (!ready_ || editor_ == nullptr)
                    return;
                const std::string typed = ToWin1252(edit->text());
                const std::string refusal = change(*editor_, typed);
                if (!refusal.empty())
                    RefuseText(*edit, typed, refusal);
            });
}

void CQJCommandPage::RefuseText(QLineEdit& edit, const std::string& typed, const std::string& refusal)
{
    // The caret is read before the key's texts are put back, because setting a line edit's text
    // moves it to the end.
    const int caret = edit.cursorPosition();
    ShowKeyTexts();
    notice_->Refused(edit, caret, static_cast<int>(typed.size()), FromWin1252(refusal));
}

void CQJCommandPage::ShowKeyTexts()
{
    const CCfgControls* key = editor_->Current();
    if (key == nullptr)
        return;
    // Setting the three edits would otherwise re-enter ForwardText's handler, once for each
    // changed text. The flag can simply be set to true afterwards, as the handler that leads here
    // runs only on a ready page.
    ready_ = false;
    SetKeyTexts(key->attributes.primaryText, key->attributes.secondaryText, key->attributes.auxText);
    ready_ = true;
}

void CQJCommandPage::BindFontList(int fontList)
{
    // The list starts without a selection unless a font has data -1; ShowFont selects the key's
    // font later.
    FillCombo(*Control<QComboBox>(fontList), QJAttributeLists::Fonts(), -1);
    ForwardChoice(fontList,
                  [](QJAttributeEditor& editor, int font, const std::string&) { editor.OnComboListChanged(font); });
}

void CQJCommandPage::BindKeyTexts()
{
    ForwardText(kPrimaryText,
                [](QJAttributeEditor& editor, const std::string& text) { return editor.OnPrimaryTextChanged(text); });
    ForwardText(kSecondaryText,
                [](QJAttributeEditor& editor, const std::string& text) { return editor.OnSecondaryTextChanged(text); });
    ForwardText(kAuxText,
                [](QJAttributeEditor& editor, const std::string& text) { return editor.OnAuxTextChanged(text); });
}

void CQJCommandPage::SetKeyTexts(const std::string& primary, const std::string& secondary, const std::string& aux)
{
    Control(kPrimaryText)->setProperty("text", FromWin1252(primary));
    Control(kSecondaryText)->setProperty("text", FromWin1252(secondary));
    Control(kAuxText)->setProperty("text", FromWin1252(aux));
}

void CQJCommandPage::SetFunctionText(const std::string& text)
{
    Control(functionEdit_)->setProperty("text", FromWin1252(text));
}

void CQJCommandPage::FillStatuses(const std::vector<QJAttributeLists::Item>& statuses, int selectedId)
{
    // A lone entry with data -1 is selected itself, whatever selectedId says. With two or more
    // entries, or one with other data, selectedId decides, and an id not in the list leaves the
    // selection empty.
    FillCombo(*Control<QComboBox>(kStatus), statuses, statuses.size() == 1 && statuses[0].data == -1 ? -1 : selectedId);
}

void CQJCommandPage::ShowFont(int fontList, int font)
{
    auto* fonts = Control<QComboBox>(fontList);
    // The first font is the fallback for a font number that is not in the list, so the previous
    // key's font does not stay selected.
    fonts->setCurrentIndex(0);
    if (const int index = fonts->findData(font); index >= 0)
        fonts->setCurrentIndex(index);
}

void CQJCommandPage::SetStatusText(const std::string& name)
{
    auto* combo = Control<QComboBox>(kStatus);
    const int index = combo->findText(FromWin1252(name));
    // An unknown name leaves the current status selected.
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void CQJCommandPage::FillCombo(QComboBox& combo, const std::vector<QJAttributeLists::Item>& items, int selected)
{
    combo.clear();
    for (const QJAttributeLists::Item& item : items)
        combo.addItem(FromWin1252(item.text), item.data);
    // findData gives -1 when no item matches, and setCurrentIndex(-1) then clears the selection.
    // With equal data the first item wins.
    combo.setCurrentIndex(combo.findData(selected));
}

void CQJCommandPage::OnReset()
{
    // The old state is restored rather than set to true, so a reset in the middle of a fill does
    // not let the rest of the fill reach the keys.
    const bool wasReady = ready_;
    ready_ = false;
    notice_->Clear();
    SetFunctionText("");
    Control<QComboBox>(kStatus)->setCurrentIndex(-1);
    ResetControls();
    ready_ = wasReady;
}

std::optional<CQJCommandPage::PickedDevice> CQJCommandPage::PickDevice(int kind, const QJDeviceChoice::Texts& texts,
                                                                       const std::string& currentName, int currentIndex)
{
    // Uses editor_ directly and not Editor(), so the picker can open on a page that is not ready;
    // whether its result reaches the keys is up to the calling page.
    const CCfgPanelQJ32* panel = editor_ != nullptr ? editor_->Panel() : nullptr;
    if (panel == nullptr)
        return std::nullopt;
    // Declared before the picker, so the tables outlive the dialog that works on them.
    const QJPanelDeviceTables tables(*panel);
    CSrcDstSelectDlg picker(tables, kind, this);
    picker.setWindowTitle(FromWin1252(texts.caption));
    picker.SetLabels(texts.currentLabel, texts.newLabel);
    picker.SetCurrentDevice(currentName);
    picker.SetCurrentGroup(tables.GroupAt(kind, currentIndex));
    // A double-click goes through the route while the picker is still open; the returned device is
    // a separate path, taken only on OK.
    if (route_)
        picker.SetAssign([this, kind](const std::string& name) { route_(kind, name); });
    if (picker.DoModal() != IDOK)
        return std::nullopt;
    return PickedDevice{picker.ChosenDeviceIndex(), picker.ChosenDevice()};
}
