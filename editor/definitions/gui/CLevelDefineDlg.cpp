/*
 * Edits one level of the level table through public fields: the caller fills them, OnInitDialog
 * shows them and OnOK reads them back. The table itself is only read here, to build the follow
 * list and to find duplicate names. The levels to follow travel as a comma-separated text of level
 * indexes, which FillFollowLevels turns into check marks and CheckedFollowLevels turns back into
 * text.
 */
#include "CLevelDefineDlg.h"

#include "ComboPrefix.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <sstream>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Index", {10, 10, 50, 10}},
    {ControlKind::Edit, CLevelDefineDlg::kIndex, "", {70, 8, 40, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Level Name:", {10, 28, 50, 10}},
    {ControlKind::Edit, CLevelDefineDlg::kName, "", {70, 26, 110, 12}},
    {ControlKind::Static, IDC_STATIC, "Level Type:", {10, 46, 50, 10}},
    {ControlKind::ComboBox, CLevelDefineDlg::kType, "", {70, 44, 110, 14}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Router Name:", {10, 64, 50, 10}},
    {ControlKind::ComboBox, CLevelDefineDlg::kRouter, "", {70, 62, 110, 14}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Disc. Input:", {10, 82, 50, 10}},
    {ControlKind::Edit, CLevelDefineDlg::kDiscInput, "", {70, 80, 40, 12}, ControlStyle::kNumber},
    {ControlKind::Static, IDC_STATIC, "Follow Levels:", {188, 10, 80, 10}},
    {ControlKind::ListBox, CLevelDefineDlg::kFollow, "", {188, 22, 90, 90}},
    {ControlKind::PushButton, IDOK, "OK", {288, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {288, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Level Definition", 346, 120, kControls};

constexpr const char* kTypes[] = {"Analog Audio",
                                  "Analog Audio Left",
                                  "Analog Audio Right",
                                  "Analog Video",
                                  "Digital Audio",
                                  "Digital Video",
                                  "Embedded Digital Video",
                                  "HD Video",
                                  "Red",
                                  "Green",
                                  "Blue",
                                  "Other",
                                  "Data (Auto-disconnect)",
                                  "Data (Manual-disconnect)",
                                  "AES Audio"};

} // namespace

CLevelDefineDlg::CLevelDefineDlg(const IndexedRows& levels, std::vector<std::string> routerNames, QWidget* parent)
    : CDialog(kResourceId, parent), levels_(levels), routerNames_(std::move(routerNames))
{
    Build(kTemplate);
    ComboPrefix::Fill(*Control<QComboBox>(kType), kTypes);
}

bool CLevelDefineDlg::OnInitDialog()
{
    Control<QLineEdit>(kName)->setMaxLength(kNameLimit);
    // Kept from before any typing, so that OnOK can tell an unchanged name from a new one, also
    // after several refused attempts.
    storedName_ = name;
    ExchangeText(false, kIndex, index);
    ExchangeText(false, kName, name);
    ComboPrefix::Select(*Control<QComboBox>(kType), type);
    auto* routers = Control<QComboBox>(kRouter);
    routers->clear();
    QStringList names;
    for (const std::string& routerName : routerNames_)
        names.append(FromWin1252(routerName));
    // Sorting does not disturb the choice, because the router is selected and read back by its
    // text and not by its position.
    names.sort(Qt::CaseInsensitive);
    routers->addItems(names);
    ComboPrefix::Select(*routers, router);
    FillFollowLevels();
    ExchangeText(false, kDiscInput, discInput);
    return true;
}

// One entry per level, the edited one disabled; the follow list checks
// entries in row order only, each search starting at the last one checked.
void CLevelDefineDlg::FillFollowLevels()
{
    auto* list = Control<QListWidget>(kFollow);
    list->clear();
    for (int row = 0; row < levels_.Count(); ++row)
    {
        // Passing the list as parent appends the item at once, so entry numbers equal row numbers.
        // The level's own index can differ from its row and is therefore stored as item data.
        auto* item = new QListWidgetItem(FromWin1252(levels_.Text(row, JR4ListRows::kLevelName)), list);
        item->setData(Qt::UserRole, IndexedRows::NumberOr(levels_.Text(row, JR4ListRows::kLevelIndex), 0));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        // Without ItemIsEnabled the user cannot tick the level as a follower of itself.
        if (levels_.Text(row, JR4ListRows::kLevelName) == name)
            item->setFlags(Qt::ItemIsUserCheckable);
    }
    std::istringstream pieces(follow);
    std::string piece;
    int from = 0;
    while (!follow.empty() && std::getline(pieces, piece, ','))
    {
        // With levels 1, 2 and 3 in that row order, "1,3" checks both. For "3,1" the search for 1
        // starts at the row of 3, so only 3 is checked. A number without a match leaves the
        // starting row as it was.
        const int wanted = IndexedRows::NumberOr(piece, 0);
        for (int entry = from; entry < list->count(); ++entry)
        {
            if (list->item(entry)->data(Qt::UserRole).toInt() == wanted)
            {
                list->item(entry)->setCheckState(Qt::Checked);
                from = entry;
                break;
            }
        }
    }
}

// Walks the entries from top to bottom, so checked levels 2 and 5 in that row order give "2,5".
// This is the order FillFollowLevels needs to find them all again.
std::string CLevelDefineDlg::CheckedFollowLevels() const
{
    const auto* list = Control<QListWidget>(kFollow);
    std::string checked;
    for (int entry = 0; entry < list->count(); ++entry)
    {
        if (list->item(entry)->checkState() == Qt::Checked)
            checked += (checked.empty() ? "" : ",") + std::to_string(list->item(entry)->data(Qt::UserRole).toInt());
    }
    return checked;
}

// The result is true each time, so that OnOK can join a condition and its message with && in one
// expression.
bool CLevelDefineDlg::Refuse(const char* message, int focus)
{
    ShowMessageBox(message);
    Control(focus)->setFocus();
    return true;
}

void CLevelDefineDlg::OnOK()
{
    // The fields are overwritten before the checks, so after a refusal they already hold the
    // refused input. A caller can rely on them only when the dialog ends with IDOK.
    ExchangeText(true, kIndex, index);
    ExchangeText(true, kName, name);
    ExchangeText(true, kDiscInput, discInput);
    type = ToWin1252(Control<QComboBox>(kType)->currentText());
    router = ToWin1252(Control<QComboBox>(kRouter)->currentText());
    follow = CheckedFollowLevels();
    // A QJ panel's configuration text ends a level name at any double quote.
    // A name stored before such names were refused is kept as it is.
    const std::string unwritable =
        name == storedName_ ? std::string()
                            : SeparatedFieldText::Refusal("level name", name, SeparatedFieldText::Commas::refused);
    // The short-circuit operators stop at the first condition that fails, so the user gets one
    // message at a time and the focus lands on the control it concerns. An empty name is reported
    // as blank before the duplicate search is reached.
    if ((name.empty() && Refuse("The Level name can't be blank", kName)) ||
        (!unwritable.empty() && Refuse(unwritable.c_str(), kName)) ||
        (type.empty() && Refuse("You have to select a Level type", kType)) ||
        (router.empty() && Refuse("You have to select a Router", kRouter)) ||
        (levels_.NameUsedElsewhere(JR4ListRows::kLevelName, name, index) &&
         Refuse("The Level name is duplicated", kName)))
        return;
    EndDialog(IDOK);
}
