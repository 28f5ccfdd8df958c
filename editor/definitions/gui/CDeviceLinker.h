#pragma once

#include "CDeviceLinkerModel.h"
#include "CDialog.h"
#include "IMultiTreeOwner.h"

#include <string>
#include <vector>

class CMultiTree;
class QTableWidget;
class QTreeWidgetItem;

// "Device Linker": devices are dragged from the tree of groups into the
// list of primary and secondary devices; OK writes the links.
class CDeviceLinker : public CDialog, public IMultiTreeOwner
{
public:
    static constexpr int kResourceId = 140;
    static constexpr int kTree = 1523;
    static constexpr int kLinkList = 1522;
    static constexpr int kClearLink = 1521;
    static constexpr int kLoadLinks = 1539;

    CDeviceLinker(int listType, CDeviceListModel& list, CJR4Editor& model, QWidget* parent = nullptr);
    ~CDeviceLinker() override;

    long OnTreeNotify(TreeNotify& notify) override;
    // The drag's names, from the selected tree items.
    void OnBeginDrag();
    // The drop at a point of the link list's viewport.
    void DropOnList(const QPoint& point);
    const CDeviceLinkerModel& Links() const { return links_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillDeviceTree();
    void ShowRows();
    std::vector<int> SelectedRows() const;
    int ColumnAtPoint(const QPoint& point) const;
    void OnTreeDoubleClick(QTreeWidgetItem* item);

    int listType_;
    CDeviceLinkerModel links_;
    CMultiTree* tree_ = nullptr;
    QTableWidget* list_ = nullptr;
    std::vector<std::string> dragged_;
    bool dragging_ = false;
};
