#pragma once

#include "CDialog.h"
#include "IMultiTreeOwner.h"
#include "SalvoTakes.h"

#include <memory>
#include <string>
#include <vector>

class CMultiTree;
class CSalvoBuffer;
class CSrcDestDeviceList;
class IndexedRows;
class QListWidget;
class QListWidgetItem;
class QTableWidget;
class QTreeWidgetItem;

// "Salvos": the takes of the controller's salvos. Source and destination
// names are dragged or double-clicked from the stored controller's device
// trees into the take list; each take has its levels. Save and OK write the
// list into the salvo store of the controller dialog's model.
class CSalvoEditDlg : public CDialog, private IMultiTreeOwner
{
public:
    // The dialog resource is known by its name only.
    static constexpr int kResourceId = 0;
    static constexpr int kSourceTree = 1213;
    static constexpr int kDestinationTree = 1212;
    static constexpr int kSalvo = 1177;
    static constexpr int kSelectLevels = 1041;
    static constexpr int kTakeList = 1214;
    static constexpr int kSave = 1215;
    static constexpr int kViewAll = 1216;
    static constexpr int kSelectedLevels = 1046;
    static constexpr int kStatus = 1217;
    static constexpr int kSaveSelection = 1218;
    static constexpr int kDelete = 7;
    static constexpr int kCopyItem = 32787;
    static constexpr int kPasteItem = 32897;
    static constexpr int kDeleteItem = 32788;

    CSalvoEditDlg(CSalvoBuffer& salvos, const IndexedRows& levels, QWidget* parent = nullptr);
    ~CSalvoEditDlg() override;

    SalvoTakes& Takes() { return *takes_; }
    // A drag of the selected device names of a tree, and its drop on a row
    // of the take list (-1: below the last row).
    void BeginDrag(int treeId);
    void DropOnRow(int row);
    void DoubleClickTree(int treeId, QTreeWidgetItem* item);
    void ClickRow(int row);
    // The menu commands and the keys of the take list.
    void RunItemCommand(int id);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the row is a take with a destination and no source yet.
    bool LacksSource(int row) const;
    long OnTreeNotify(TreeNotify& notify) override;
    void EndDrag();
    int DropRowAt(const QPoint& global) const;
    void MarkDropRow(int row);
    void FillDeviceTrees();
    void FillTree(CMultiTree& tree, const char* root, const CSrcDestDeviceList& devices, SalvoTakes::Names& names);
    void FillLevelLists();
    void ShowTakes();
    int ComboSalvo() const;
    std::string ComboLabel() const;
    int SelectMask() const;
    std::vector<int> SelectedRows() const;
    void ShowTakeLevels();
    void OnLevelTicked(QListWidgetItem* item);
    void OnSalvoChanged();
    void OnViewAll();
    void AfterListChange();
    void AskToStore(const char* question);
    int StoreRows(bool ok);
    void OnSave();
    void OnSaveSelection();
    void OnCopyItem();
    void OnPasteItem();
    void OnDeleteItem();
    void ShowContextMenu(const QPoint& point);
    bool ViewAll() const;

    CSalvoBuffer& salvos_;
    const IndexedRows& levels_;
    CMultiTree* sourceTree_;
    CMultiTree* destinationTree_;
    QTableWidget* takeList_;
    SalvoTakes::Names sourceNames_;
    SalvoTakes::Names destinationNames_;
    std::unique_ptr<SalvoTakes> takes_;
    int allLevels_ = 0;
    int insertRow_ = -1;
    // The last double-click placed a destination, whose take waits for its
    // source.
    bool destinationJustPlaced_ = false;
    int clickedRow_ = -1;
    SalvoTakes::DropKind dragKind_ = SalvoTakes::kSources;
    std::vector<std::string> dragged_;
    bool dragging_ = false;
    int dropRow_ = -1;
};
