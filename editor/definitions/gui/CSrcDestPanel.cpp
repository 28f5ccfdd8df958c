/*
 * Hosts the device list of a source/destination editor and paints the panels around it. Each
 * geometry question builds a fresh SrcDestPanelLayout from the current size, font and editor mode,
 * so button rectangles, list area and painting agree without any stored layout. The constructor
 * hands the list and the panel to the editor, and the destructor calls the editor again, so the
 * editor must outlive the panel. FitColumns sets the column widths, from which PlaceList derives
 * the width of the list.
 */
#include "CSrcDestPanel.h"

#include "CSrcDestEditor.h"
#include "SrcDestPanelLayout.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>

namespace
{
constexpr int kScrollBarRoom = 17;
constexpr int kLevelMinimum = 36;
constexpr int kLevelExtra = 10;
constexpr int kRowPadding = 4;
constexpr const char* kValidationCaption = " Validate 4 char names";
const char* const kNameCharacters =
    "1234567890 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$^&*()_+[]{}<>-=:;/|.~`";
} // namespace

CSrcDestPanel::CSrcDestPanel(CSrcDestEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), list_(new CDeviceListCtrl(this))
{
    editor_.AttachList(*list_);
    editor_.SetView(this);
    const int rowHeight = fontMetrics().height() + kRowPadding;
    list_->SetColumnEditor(1, ColumnEditor::kEdit, 0, 4, "1234567890", rowHeight);
    list_->SetColumnEditor(2, ColumnEditor::kEdit, 0, 8, kNameCharacters, rowHeight);
    list_->SetColumnEditor(3, ColumnEditor::kEdit, 0, 4, kNameCharacters, rowHeight);
    list_->SetColumnEditor(4, ColumnEditor::kCombo, 0, -1, "", rowHeight);
    // Covers the level columns up to kMaxColumns, whatever number the list shows at present.
    for (int column = CDeviceListModel::kFirstLevelColumn; column < CDeviceListModel::kMaxColumns; ++column)
        list_->SetColumnEditor(column, ColumnEditor::kEdit, 0, 4, "1234567890", rowHeight);
}

CSrcDestPanel::~CSrcDestPanel()
{
    // Takes the view away from the editor, which would otherwise keep a pointer to a destroyed
    // panel.
    editor_.SetView(nullptr);
}

QRect CSrcDestPanel::ButtonRect(const std::string& caption) const
{
    return SrcDestPanelLayout(size(), fontMetrics(), editor_.Mode() == CSrcDestEditor::kDestinations)
        .ButtonRect(caption);
}

void CSrcDestPanel::FitColumns()
{
    // Measured in the header's own font, which may differ from the panel's. Every column needs a
    // header item by now, as its text is read without a check. A level title 20 pixels wide gives
    // 20 + 8 = 28, is raised to the minimum of 36 and ends at 46.
    const QFontMetrics metrics = list_->horizontalHeader()->fontMetrics();
    const int nameWidth = metrics.horizontalAdvance("8 Char Name") + 2 * kRowPadding;
    for (int column = 0; column < list_->columnCount(); ++column)
    {
        const QString title = list_->horizontalHeaderItem(column)->text();
        int width = metrics.horizontalAdvance(title) + 2 * kRowPadding;
        if (column >= 2 && column < CDeviceListModel::kFirstLevelColumn)
            width = nameWidth;
        else if (column >= CDeviceListModel::kFirstLevelColumn)
            width = std::max(width, kLevelMinimum) + kLevelExtra;
        list_->setColumnWidth(column, width);
    }
    PlaceList();
}

void CSrcDestPanel::PlaceList()
{
    const QRect area =
        SrcDestPanelLayout(size(), fontMetrics(), editor_.Mode() == CSrcDestEditor::kDestinations).ListArea();
    // The list is only as wide as its columns plus the scroll bar, capped by the area: columns of
    // 400 make it 417 wide in an area of 600, but 300 in an area of 300.
    int width = kScrollBarRoom;
    for (int column = 0; column < list_->columnCount(); ++column)
        width += list_->columnWidth(column);
    list_->setGeometry(area.left(), area.top(), std::min(width, area.width()), area.height());
}

void CSrcDestPanel::FocusList()
{
    list_->setFocus();
}

void CSrcDestPanel::ShowList(bool shown)
{
    list_->setVisible(shown);
}

void CSrcDestPanel::EndInPlaceEdit()
{
    list_->EndInPlaceEdit();
}

void CSrcDestPanel::ScrollToRow(int row)
{
    if (row >= 0 && row < list_->rowCount())
        list_->scrollToItem(list_->item(row, 0));
}

QPushButton* CSrcDestPanel::ValidationBox() const
{
    // Looked up on every call and matched by the exact caption, leading space included. While
    // there is no such button, the state reads as unchecked and setting it does nothing.
    for (QPushButton* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->isCheckable() && button->text() == kValidationCaption)
            return button;
    return nullptr;
}

bool CSrcDestPanel::IsValidationChecked() const
{
    const QPushButton* box = ValidationBox();
    return box != nullptr && box->isChecked();
}

void CSrcDestPanel::ShowValidationChecked(bool checked)
{
    if (QPushButton* box = ValidationBox())
        box->setChecked(checked);
}

void CSrcDestPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SrcDestPanelLayout(size(), fontMetrics(), editor_.Mode() == CSrcDestEditor::kDestinations).Paint(painter);
}

void CSrcDestPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceList();
}
