/*
 * Turns a choice of slot, card type, connector and signal into a TDM number. The card type drives
 * the rest: choosing one rebuilds the connector list and the signal grid and sets the width used
 * in the calculation. The grid reports its selection through OnGridNotify, which keeps the focused
 * cell in focusRow_ and focusCol_ for OnOK to read. A BNC number is a shortcut that presets card
 * type, slot and connector, after which the signal must still be picked.
 */
#include "CTdmPicker.h"

#include "CConfNameFormatter.h"
#include "CGridCellCheck.h"
#include "CGridWidget.h"
#include "MessageBox.h"
#include "TdmNumber.h"
#include "Win1252.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Logical Level:", {8, 10, 60, 10}},
    {ControlKind::ComboBox, CTdmPicker::kLevel, "", {70, 8, 110, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Slot #:", {8, 28, 60, 10}},
    {ControlKind::ComboBox, CTdmPicker::kSlot, "", {70, 26, 50, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Card Type:", {8, 46, 60, 10}},
    {ControlKind::ComboBox, CTdmPicker::kCardType, "", {70, 44, 120, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Connector:", {8, 64, 60, 10}},
    {ControlKind::ComboBox, CTdmPicker::kConnector, "", {70, 62, 50, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, CTdmPicker::kBncLabel, "BNC:", {130, 28, 20, 10}},
    {ControlKind::Edit, CTdmPicker::kBnc, "", {150, 26, 30, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {194, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {194, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"TDM Number Picker", 252, 190, kControls};
constexpr DialogRect kGridRect{8, 82, 236, 100};
constexpr int kMaxLevelText = 32;

} // namespace

CTdmPicker::CTdmPicker(QWidget* parent) : CDialog(kResourceId, parent)
{
    // Build comes first because the connect and the event filter below need the controls it
    // creates. The grid is not part of the template, so it is made here and placed by kGridRect,
    // converted from dialog units to pixels.
    Build(kTemplate);
    grid_ = new CGridWidget(kSignals, this);
    grid_->setObjectName(ControlName(kSignals));
    grid_->setGeometry(DialogUnits::ToPixels(kGridRect));
    grid_->Grid().SetOwner(this);
    // The activated signal fires only for a choice made by the user, not for setCurrentIndex. Code
    // that sets the card type itself must therefore call OnCardType, as ApplyBncNumber does.
    connect(Control<QComboBox>(kCardType), &QComboBox::activated, this, [this] { OnCardType(); });
    Control(kBnc)->installEventFilter(this);
}

bool CTdmPicker::OnInitDialog()
{
    Control(kBncLabel)->setVisible(byBnc);
    Control(kBnc)->setVisible(byBnc);
    FillLevels();
    auto* cardTypes = Control<QComboBox>(kCardType);
    for (const TdmNumber::CardType& type : TdmNumber::kCardTypes)
        cardTypes->addItem(type.text, type.type);
    // Adding items to an empty combo box selects the first one, so the selection is cleared to
    // make the user choose. The same goes for the slots.
    cardTypes->setCurrentIndex(-1);
    auto* slotList = Control<QComboBox>(kSlot);
    // Slots are added in order from 1, so slot n sits at index n - 1; ApplyBncNumber relies on
    // this.
    for (int slot = 1; slot <= TdmNumber::kSlots; ++slot)
        slotList->addItem(QString::number(slot), slot);
    slotList->setCurrentIndex(-1);
    Control<QComboBox>(kConnector)->setCurrentIndex(-1);
    // The grid stays disabled until SetupSignalGrid has given it the cells of a card type.
    grid_->setEnabled(false);
    return true;
}

void CTdmPicker::FillLevels()
{
    auto* levels = Control<QComboBox>(kLevel);
    std::vector<std::string> names;
    for (std::string header : levelHeaders)
    {
        CConfNameFormatter().Trim(header, CConfNameFormatter::trimLeading);
        if (!header.empty())
            names.push_back(header.substr(0, kMaxLevelText));
    }
    // The list has kLevels entries whatever the number of headers. With three usable names, the
    // fourth entry reads "Level 4" and carries the zero-based value 3; names past the sixteenth
    // are not shown.
    for (int entry = 1; entry <= kLevels; ++entry)
    {
        const bool named = entry <= static_cast<int>(names.size());
        const QString text =
            named ? FromWin1252(names[static_cast<size_t>(entry - 1)]) : QString("Level %1").arg(entry);
        levels->addItem(text, entry - 1);
    }
    levels->setCurrentIndex(level >= 0 && level < kLevels ? level : -1);
}

void CTdmPicker::OnCardType()
{
    // ChosenData gives 0 when no card type is selected. A type that matches no table entry leaves
    // grid, connectors and width_ untouched.
    const int type = ChosenData(kCardType);
    for (const TdmNumber::CardType& card : TdmNumber::kCardTypes)
    {
        if (card.type != type)
            continue;
        SetupSignalGrid(card.gridRows, card.gridColumns);
        auto* connectors = Control<QComboBox>(kConnector);
        // Clearing the list also drops the earlier connector choice, so a connector has to be
        // selected after this method has run, not before.
        connectors->clear();
        for (int connector = 1; connector <= card.connectors; ++connector)
            connectors->addItem(QString::number(connector), connector);
        connectors->setCurrentIndex(-1);
        width_ = card.signalsPerConnector;
    }
}

void CTdmPicker::SetupSignalGrid(int rows, int columns)
{
    CGridCtrl& grid = grid_->Grid();
    grid.SetRowCount(rows);
    grid.SetColumnCount(columns);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col)
        {
            grid.SetCellType(row, col, CGridCellCheck::kClassName);
            // Signals are numbered from 1 along each row. In a grid of 8 columns, row 1 and column
            // 2 give 1 * 8 + 2 + 1 = 11. OnOK reads this text back as the signal number.
            grid.SetItemText(row, col, std::to_string(row * columns + col + 1));
        }
    grid.ResetSelectedRange();
    grid.SetFocusCell(-1, -1);
    // Forgetting the focus cell makes OnOK refuse until a signal of the new card type is picked.
    focusRow_ = -1;
    focusCol_ = -1;
    grid_->setEnabled(true);
    grid.AutoSizeColumns();
}

void CTdmPicker::OnCellChanged(int row, int col)
{
    CGridCtrl& grid = grid_->Grid();
    // Unchecks the cell being left, so that the check marks behave like radio buttons. The cast
    // yields null for a cell that is not a check cell, and selecting the same cell again leaves
    // its mark alone.
    if (auto* previous = dynamic_cast<CGridCellCheck*>(grid.GetCell(focusRow_, focusCol_));
        previous && (row != focusRow_ || col != focusCol_))
        previous->SetCheck(false);
    focusRow_ = row;
    focusCol_ = col;
    grid.Refresh();
}

std::intptr_t CTdmPicker::OnGridNotify(int, const GridNotify& notify)
{
    if (notify.header.code == GVN_SELCHANGED)
        OnCellChanged(notify.row, notify.column);
    return 0;
}

int CTdmPicker::ChosenData(int id) const
{
    // Slots and connectors count from 1, so 0 can stand for "nothing selected" without clashing
    // with a real value.
    const auto* combo = Control<QComboBox>(id);
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

void CTdmPicker::ApplyBncNumber()
{
    // Empty or non-numeric text converts to 0.
    const int bnc = Control<QLineEdit>(kBnc)->text().toInt();
    auto* cardTypes = Control<QComboBox>(kCardType);
    cardTypes->setCurrentIndex(cardTypes->findData(TdmNumber::kEmbedded));
    // Must run before the connector is selected below: it empties and refills the connector list
    // and sets width_. It also resets the grid, so a signal picked earlier is lost.
    OnCardType();
    const TdmNumber::BncPlace place = TdmNumber::FromBnc(bnc);
    if (place.slot > 0)
        Control<QComboBox>(kSlot)->setCurrentIndex(place.slot - 1);
    // Both lists start at 1, hence the - 1: connector 3 is at index 2. A place outside the checked
    // range leaves the connector unselected, and OnOK then asks for one.
    if (place.connector > 0 && place.connector <= TdmNumber::kBncConnectors)
        Control<QComboBox>(kConnector)->setCurrentIndex(place.connector - 1);
}

bool CTdmPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Control(kBnc) && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab)
        {
            ApplyBncNumber();
            // Enter is consumed so that it only applies the BNC number and does not reach the
            // dialog's default button. Tab applies the number as well, but goes on to move the
            // focus.
            return key != Qt::Key_Tab;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CTdmPicker::OnOK()
{
    const int slot = ChosenData(kSlot);
    const int connector = ChosenData(kConnector);
    const std::string signal = focusRow_ < 0 ? std::string() : grid_->Grid().GetItemText(focusRow_, focusCol_);
    // The first missing choice in this order is the one reported. A connector can only be chosen
    // after OnCardType has filled the list, so passing the second test also means that width_ is
    // set.
    const char* refusal = slot == 0        ? "You need to pick a Slot first"
                          : connector == 0 ? "You need to pick a Connectors first"
                          : signal.empty() ? "You need to pick a Signal first"
                                           : nullptr;
    if (refusal != nullptr)
    {
        ShowMessageBox(refusal);
        // A refusal discards the result of any earlier attempt and keeps the dialog open.
        tdmNumber = -1;
        return;
    }
    tdmNumber = TdmNumber::Compute(slot, connector, std::stoi(signal), width_);
    EndDialog(IDOK);
}
