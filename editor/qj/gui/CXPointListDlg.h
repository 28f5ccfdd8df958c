#pragma once

#include "CDialog.h"
#include "CXPointListRows.h"

#include <cstddef>
#include <string>
#include <vector>

class CXPointList;
class CXPointListEditor;
class QTableWidget;

// Imports, shows, exports or picks from the crosspoint list of one kind.
class CXPointListDlg : public CDialog
{
public:
    static constexpr int kResourceId = 141;
    static constexpr int kList = 1531;
    static constexpr int kFile = 1532;
    static constexpr int kBrowse = 1533;
    static constexpr int kFileLabel = 1534;
    static constexpr int kClearList = 1538;
    static constexpr int kFilterLabel = 1540;
    static constexpr int kFilterButton = 1541;
    static constexpr int kFilter = 1012;
    static constexpr int kAbsolute = 1492;

    enum Mode
    {
        importList = 0,
        showList = 1,
        exportList = 2,
        selectValues = 3
    };

    CXPointListDlg(CXPointListEditor& store, int mode, int kind, QWidget* parent = nullptr);

    // Import: the file loaded when the dialog opens (empty: none).
    std::string defaultFile;
    // Select: the values of the selected rows after OK.
    std::vector<int> chosenValues;

    void LoadCsv(const std::string& path);
    void ApplyFilter(const std::string& text);
    bool IsChanged() const { return changed_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowControlsOfMode();
    void ShowStoredList();
    void ShowRows(const std::vector<CXPointListRows::Row>& rows);
    std::vector<CXPointListRows::Row> ListedRows() const;
    void StoreList();
    bool ExportCsv();
    // What the user is told after the export: the lines were appended to a
    // file that existed, or written to a new one.
    static std::string ExportedMessage(std::size_t lines, const std::string& path, bool appended);
    bool TakeSelectedValues();
    void OnBrowse();
    void OnClearList();

    CXPointListEditor& store_;
    int mode_;
    int kind_;
    QTableWidget* list_ = nullptr;
    std::vector<CXPointListRows::Row> nameTable_;
    std::vector<CXPointListRows::Row> storedRows_;
    bool changed_ = false;
    bool absolute_ = false;
};
