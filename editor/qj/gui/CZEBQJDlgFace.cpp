// The panel face and the fixed and soft partition modes of the QJ panel
// dialog.
#include "CZEBQJDlg.h"

#include "CCfgLayout.h"
#include "CGridWidget.h"
#include "CMyPropertySheet.h"
#include "CPanelDetailDlg.h"
#include "CCfgPartition.h"
#include "CQJPanelFaceFrame.h"
#include "MessageBox.h"
#include "QJKeyRules.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

void CZEBQJDlg::PaintFace(QPainter& painter, const QRect& frame) const
{
    PaintFaceAt(painter, frame, face_);
}

// Geometry comes from the face passed in, while the highlighted partition and rows come from the
// dialog's own combo and grid selection.
void CZEBQJDlg::PaintFaceAt(QPainter& painter, const QRect& frame, const QJPanelFace& face) const
{
    const CCellRange range = buttonsGrid_->Grid().GetSelectedCellRange();
    const auto* combo = Control<QComboBox>(kPartition);
    // The combo's data is the partition's index in the layout, which differs from the item's
    // position once navigation or unused partitions are left out; -1 means none is chosen.
    const int partition = combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
    const CCfgLayout* layout = LayoutOf(currentMenu_);
    const int partitionCount = layout != nullptr ? static_cast<int>(layout->m_validpartition.size()) : 0;
    // First after last makes this an empty range, kept when the selection starts in the header row
    // or there is no layout.
    std::pair<int, int> rows{-1, -2};
    if (range.GetMinRow() > 0 && layout != nullptr)
        rows = QJPanelFace::FoldRows(range.GetMinRow(), range.GetMaxRow(), GetPartitionKeyCount());
    face.Paint(painter, frame, partition, rows.first, rows.second, partitionCount);
}

void CZEBQJDlg::OnFacePress(QPoint point, bool rightButton)
{
    const int index = face_.HitTest(point);
    if (index >= 0 && rightButton)
    {
        CPanelDetailDlg detail(*this);
        detail.DoModal();
        return;
    }
    if (index < 0 || currentMenu_ == nullptr)
        return;
    const PhysButton& key = face_.Keys()[static_cast<size_t>(index)];
    auto* combo = Control<QComboBox>(kPartition);
    // A key of a partition that the combo does not list, such as a navigation one, is not found,
    // and the press is ignored.
    const int item = combo->findData(key.partition);
    if (item < 0)
        return;
    // The partition goes first because ShowPartition moves the selection back to row 1; pressing
    // key 5 then selects row 5 on top of that.
    SelectPartitionItem(item);
    if (key.keyNumber >= 1 && key.keyNumber <= QJKeyRules::kKeyRows)
        SelectKeyRows(key.keyNumber, key.keyNumber);
}

void CZEBQJDlg::FillSoftFunctions()
{
    auto* combo = Control<QComboBox>(kSoftFunction);
    combo->clear();
    // Destination stands first because index 0 is the default taken by ShowPartitionMode and
    // ResetPartitionMode.
    combo->addItem("Destination", 1);
    combo->addItem("Source", 0);
}

// The caller sets the partition's kind; this shows it, but in soft mode it also writes word11 and
// a missing word9 into the partition.
void CZEBQJDlg::ShowPartitionMode(bool soft)
{
    buttonsGrid_->setVisible(!soft);
    for (const int id : kSoftControls)
        Control(id)->setVisible(soft);
    Control<QRadioButton>(kFixed)->setChecked(!soft);
    Control<QRadioButton>(kSoft)->setChecked(soft);
    if (!soft)
        return;
    const int count = GetPartitionKeyCount();
    Control(kSoftCount)->setProperty("text", QString::number(count));
    if (currentPartition_ == nullptr)
        return;
    currentPartition_->word11 = count;
    auto* function = Control<QComboBox>(kSoftFunction);
    if (currentPartition_->word9 == -1)
    {
        function->setCurrentIndex(0);
        currentPartition_->word9 = function->currentData().toInt();
    }
    else
        function->setCurrentIndex(function->findData(currentPartition_->word9));
    // The bins are filled for the function now chosen in the combo, so the function must be set
    // before this call.
    ShowSoftBin();
    ShowSoftColours();
}

// Only the controls change here; the partition's kind and its soft values stay as they are.
void CZEBQJDlg::ResetPartitionMode()
{
    Control<QComboBox>(kSoftFunction)->setCurrentIndex(0);
    buttonsGrid_->setVisible(true);
    Control<QComboBox>(kSoftBin)->clear();
    Control<QListWidget>(kSoftMembers)->clear();
    for (const int id : kSoftControls)
        Control(id)->setVisible(false);
    Control<QRadioButton>(kFixed)->setChecked(true);
    Control<QRadioButton>(kSoft)->setChecked(false);
}

void CZEBQJDlg::OnFixed()
{
    currentPartition_ = ComboPartition();
    if (currentPartition_ == nullptr || currentPartition_->kind == 0)
        return;
    currentPartition_->kind = 0;
    ShowPartitionMode(false);
    buttonSheet_->EnableAttributes(true);
}

void CZEBQJDlg::OnSoft()
{
    currentPartition_ = ComboPartition();
    if (currentPartition_ == nullptr || currentPartition_->kind != 0)
        return;
    // A soft partition stores no keys: assigned keys would be lost.
    if (currentPartition_->CountUsedControls() > 0)
    {
        ShowMessageBox(kKeysBeforeSoft);
        // The kind is still 0, so the radio buttons are set back to fixed.
        ShowPartitionMode(false);
        return;
    }
    ClaimComboPartition();
    currentPartition_->kind = 1;
    ShowPartitionMode(true);
    buttonSheet_->EnableAttributes(false);
}
