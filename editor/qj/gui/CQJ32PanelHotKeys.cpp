/*
 * Lets the user tick which keyboard shortcuts are active. Opening the dialog copies flags and
 * captions from the caller's table into the check boxes; Save copies the flags back into that
 * table and into the global settings, then has the document write the settings file. The table,
 * the settings' flags and QJHotKeyTable::Entries() share one index per shortcut, and the entry's
 * command number is also the id of its check box. Cancel leaves the table as it was.
 */
#include "CQJ32PanelHotKeys.h"

#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "MessageBox.h"
#include "QJHotKeyTable.h"
#include "XButton.h"

#include <QCheckBox>

namespace
{

// Row n starts at 36 + 14 * n: the twelfth check box (n = 11) is at 190, the buttons are at 36 +
// 168 + 6 = 210, and the dialog is 234 high.
constexpr int kFirstRow = 36;
constexpr int kRowHeight = 14;

// The check box ids have to match the command numbers in QJHotKeyTable, through which they are
// looked up. Their captions here give way to the table's texts when the dialog opens.
constexpr DialogControl kControls[] = {
    {ControlKind::Static,
     CQJ32PanelHotKeys::kHelpLabel,
     "Use the '?'  to view\ndescriptions /info on\neach radio button.",
     {7, 7, 110, 26}},
    {ControlKind::Static, CQJ32PanelHotKeys::kEnableLabel, "Enable", {125, 22, 40, 10}},
    {ControlKind::CheckBox, 32887, "Alt+B", {7, kFirstRow + 0 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32888, "Alt+M", {7, kFirstRow + 1 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32880, "Cntrl+1", {7, kFirstRow + 2 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32881, "Cntrl+2", {7, kFirstRow + 3 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32882, "Cntrl+3", {7, kFirstRow + 4 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32883, "Cntrl+4", {7, kFirstRow + 5 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32879, "Cntrl+0", {7, kFirstRow + 6 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32884, "Cntrl+9", {7, kFirstRow + 7 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32885, "Cntrl+Enter", {7, kFirstRow + 8 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32886, "Cntrl+Shift+Enter", {7, kFirstRow + 9 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32898, "Alt+F1", {7, kFirstRow + 10 * kRowHeight, 150, 12}},
    {ControlKind::CheckBox, 32899, "Alt+F2", {7, kFirstRow + 11 * kRowHeight, 150, 12}},
    {ControlKind::PushButton, IDOK, "&Save", {7, kFirstRow + 12 * kRowHeight + 6, 60, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton,
     IDCANCEL,
     "&Cancel",
     {97, kFirstRow + 12 * kRowHeight + 6, 60, 16},
     ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"QJ32 Keyboard Shortcut Setup", 170, kFirstRow + 12 * kRowHeight + 30, kControls};

// The order in which a save takes the entries over.
constexpr int kSaveOrder[] = {0, 1, 8, 9, 6, 2, 3, 4, 7, 5, 10, 11};

// Turns a table index into the id of its check box. There is no range check, so the entry must lie
// within 0 to kCount - 1.
int CommandOf(int entry)
{
    return QJHotKeyTable::Entries()[static_cast<size_t>(entry)].command;
}

} // namespace

CQJ32PanelHotKeys::CQJ32PanelHotKeys(std::vector<HotKeys>& table, QWidget* parent)
    : CDialog(kResourceId, parent), table_(table)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
}

bool CQJ32PanelHotKeys::OnInitDialog()
{
    // A table of another size cannot be matched entry by entry; the check boxes then keep the
    // template's captions and stay unticked.
    if (table_.size() == QJHotKeyTable::kCount)
        for (int entry = 0; entry < QJHotKeyTable::kCount; ++entry)
        {
            auto* button = Control<QCheckBox>(CommandOf(entry));
            button->setChecked(table_[static_cast<size_t>(entry)].enabled != 0);
            button->setText(QString::fromStdString(table_[static_cast<size_t>(entry)].text));
        }
    return CDialog::OnInitDialog();
}

void CQJ32PanelHotKeys::OnOK()
{
    if (table_.size() == QJHotKeyTable::kCount)
    {
        // kSaveOrder holds each index from 0 to 11 once, so every flag is taken over whatever the
        // order. A new shortcut needs its index added there, or its flag is not saved.
        for (const int entry : kSaveOrder)
        {
            const bool enabled = Control<QCheckBox>(CommandOf(entry))->isChecked();
            table_[static_cast<size_t>(entry)].enabled = enabled ? 1 : 0;
            TheSettings().hotKeyEnables[static_cast<size_t>(entry)] = enabled ? 1 : 0;
        }
        // Written once, after all flags are in the settings. Without a document the new flags hold
        // in memory only.
        if (CVarcDoc* document = CVarcDoc::TheDocument())
            document->WriteSettingsFile();
    }
    // The caller cannot tell a save from a cancel by the result, and has to look at its table,
    // which is changed in place.
    EndDialog(IDCANCEL);
}
