/*
 * Edits the settings of serial ports as rows of text. Opening loads the rows from the ports
 * object, and the list and five combo boxes are two views of these rows. Selecting a row copies
 * its texts into the combo boxes, and changing a combo box copies the texts back and redraws the
 * list. The ports object is written only by OK and Save, from the rows and not from the widgets.
 */
#include "CPortsEditDlg.h"

#include "ComboPrefix.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Serial Port:", {10, 12, 50, 10}},
    {ControlKind::Static, CPortsEditDlg::kPortText, "", {62, 12, 20, 10}},
    // "TOV1 Numeric" needs a wider box than the template's dialog units give.
    {ControlKind::Static, IDC_STATIC, "Protocol:", {90, 4, 79, 10}},
    {ControlKind::ComboBox, CPortsEditDlg::kProtocol, "", {90, 14, 79, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Baud:", {174, 4, 50, 10}},
    {ControlKind::ComboBox, CPortsEditDlg::kBaud, "", {174, 14, 50, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Data Bits:", {229, 4, 40, 10}},
    {ControlKind::ComboBox, CPortsEditDlg::kDataBits, "", {229, 14, 40, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Parity:", {274, 4, 45, 10}},
    {ControlKind::ComboBox, CPortsEditDlg::kParity, "", {274, 14, 45, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Stop Bits:", {324, 4, 40, 10}},
    {ControlKind::ComboBox, CPortsEditDlg::kStopBits, "", {324, 14, 40, 13}, ControlStyle::kDropDownList},
    {ControlKind::ListView, CPortsEditDlg::kList, "", {10, 34, 354, 90}},
    {ControlKind::PushButton, IDOK, "OK", {374, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {374, 26, 50, 14}},
    {ControlKind::PushButton, CPortsEditDlg::kSave, "Save", {374, 44, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Configure Serial Ports", 432, 132, kControls};

constexpr int kProtocolColumn = 1;
constexpr const char* kProtocols[] = {"TOV1 Index", "TOV1 Numeric", "Disabled"};
constexpr const char* kBauds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
constexpr const char* kDataBitChoices[] = {"5", "6", "7", "8"};
constexpr const char* kParities[] = {"Even", "None", "Odd"};
constexpr const char* kStopBitChoices[] = {"1", "2"};
// The order is that of the row's columns after the port number: entry 0 belongs to column 1, entry
// 4 to column 5. SelectRow and OnChoiceChanged rely on it when they add 1, so a new choice must be
// put in its column's place.
constexpr int kChoiceIds[] = {CPortsEditDlg::kProtocol, CPortsEditDlg::kBaud, CPortsEditDlg::kDataBits,
                              CPortsEditDlg::kParity, CPortsEditDlg::kStopBits};

// The protocol column's width comes from the template's dialog units:
// it grows so that every protocol shows whole in the list's font.
void FitProtocolColumn(QTableWidget& list)
{
    int widest = 0;
    for (const char* protocol : kProtocols)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(protocol));
    // The text is inset by this margin on both sides, so it counts twice below. A widest text of
    // 84 pixels with a margin of 3 and a grid line needs 84 + 6 + 1 = 91, and a column of 90 grows
    // to 91.
    const int textMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int gridLine = list.showGrid() ? 1 : 0;
    list.setColumnWidth(kProtocolColumn,
                        std::max(list.columnWidth(kProtocolColumn), widest + 2 * textMargin + gridLine));
}

} // namespace

CPortsEditDlg::CPortsEditDlg(CSerialPorts& ports, QWidget* parent) : CDialog(kResourceId, parent), ports_(ports)
{
    Build(kTemplate);
    ComboPrefix::Fill(*Control<QComboBox>(kProtocol), kProtocols);
    ComboPrefix::Fill(*Control<QComboBox>(kBaud), kBauds);
    ComboPrefix::Fill(*Control<QComboBox>(kDataBits), kDataBitChoices);
    ComboPrefix::Fill(*Control<QComboBox>(kParity), kParities);
    ComboPrefix::Fill(*Control<QComboBox>(kStopBits), kStopBitChoices);
    auto* list = Control<QTableWidget>(kList);
    list->setColumnCount(SerialPortRows::kColumns);
    list->setHorizontalHeaderLabels({"Serial Port", "Protocol", "Baud", "Data Bits", "Parity", "Stop Bits"});
    for (const auto& [column, width] : {std::pair{0, 61}, {1, 90}, {2, 90}, {3, 80}, {4, 80}, {5, 80}})
        list->setColumnWidth(column, width);
    // This must follow the fixed widths: it only widens the column from its present width, and the
    // loop above would undo it.
    FitProtocolColumn(*list);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    connect(list, &QTableWidget::cellClicked, this, [this](int row, int) { SelectRow(row); });
    for (int id : kChoiceIds)
        connect(Control<QComboBox>(id), &QComboBox::currentIndexChanged, this, [this] { OnChoiceChanged(); });
}

bool CPortsEditDlg::OnInitDialog()
{
    rows_ = SerialPortRows::Load(ports_);
    ShowRows();
    // This text remains only if no rows were loaded; otherwise SelectRow replaces it with the
    // first row's port.
    Control<QLabel>(kPortText)->setText("1");
    SelectRow(0);
    Control(kList)->setFocus();
    return true;
}

// Builds every cell anew from the rows. The table owns its items and deletes the one that setItem
// replaces, so nothing has to be freed here.
void CPortsEditDlg::ShowRows()
{
    auto* list = Control<QTableWidget>(kList);
    list->setRowCount(static_cast<int>(rows_.size()));
    for (size_t row = 0; row < rows_.size(); ++row)
    {
        for (int column = 0; column < SerialPortRows::kColumns; ++column)
            list->setItem(static_cast<int>(row), column,
                          new QTableWidgetItem(FromWin1252(rows_[row][static_cast<size_t>(column)])));
    }
}

// Each list selects the entry equal to the row's text, or none.
void CPortsEditDlg::SelectRow(int row)
{
    // A row outside the list is ignored and the former selection stays.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    selected_ = row;
    Control<QTableWidget>(kList)->selectRow(row);
    const SerialPortRows::Row& texts = rows_[static_cast<size_t>(row)];
    Control<QLabel>(kPortText)->setText(FromWin1252(texts[0]));
    // Setting a combo box fires its change signal at once. Without this flag the first one set
    // would make OnChoiceChanged write all five texts into the new row while the other four still
    // show the previous port.
    showing_ = true;
    for (size_t choice = 0; choice < std::size(kChoiceIds); ++choice)
    {
        auto* combo = Control<QComboBox>(kChoiceIds[choice]);
        // A text that is not among the entries gives index -1, which leaves the combo box blank.
        combo->setCurrentIndex(
            combo->findText(FromWin1252(texts[choice + 1]), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
    showing_ = false;
}

void CPortsEditDlg::OnChoiceChanged()
{
    // Changes count only when they come from the user and a row is selected; selected_ is -1 until
    // the first SelectRow.
    if (showing_ || selected_ < 0)
        return;
    SerialPortRows::Row& texts = rows_[static_cast<size_t>(selected_)];
    // All five texts are copied, whichever combo box changed, so the handler need not know its
    // sender.
    for (size_t choice = 0; choice < std::size(kChoiceIds); ++choice)
        texts[choice + 1] = ToWin1252(Control<QComboBox>(kChoiceIds[choice])->currentText());
    ShowRows();
    // This marks the row in the list alone. SelectRow would also set the combo boxes again, which
    // already show these values.
    Control<QTableWidget>(kList)->selectRow(selected_);
}

void CPortsEditDlg::OnOK()
{
    SerialPortRows::Store(rows_, ports_);
    EndDialog(IDOK);
}

void CPortsEditDlg::OnCommand(int id)
{
    // Save stores just as OK does but keeps the dialog open, so a later Cancel drops only the
    // changes made after it.
    if (id == kSave)
        SerialPortRows::Store(rows_, ports_);
}
