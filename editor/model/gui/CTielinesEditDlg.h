/*
 * Declares a dialog built around one CTieLineEditor, which holds the lists being edited while two
 * tables display them. Commands arrive in OnCommand by control ID, change the editor and redraw
 * the tables. Each table is wrapped by a print object that the main window's view uses, so those
 * objects must not be used after the dialog is gone.
 */
#pragma once

#include "CDialog.h"
#include "CPrintedTable.h"
#include "CTieLineEditor.h"

#include <vector>

class CJR4Editor;
class IndexedRows;
class QTableWidget;

// "Tielines": the tie-line pools and the tie lines of the controller, with
// the pool commands, the tie-line commands and printing. Save and OK write
// both lists into the controller model; the opener takes the two tie-line
// parameters back after OK.
class CTielinesEditDlg : public CDialog
{
public:
    // The control template, the Control lookups and the command table all go by these IDs, so each
    // must stay unique within the dialog.
    static constexpr int kResourceId = 107;
    static constexpr int kMaxTieLines = 1236;
    static constexpr int kMaxSearch = 1239;
    static constexpr int kViewAll = 1247;
    static constexpr int kPrintAll = 1238;
    static constexpr int kPoolList = 1234;
    static constexpr int kAddPool = 1225;
    static constexpr int kDeletePool = 1226;
    static constexpr int kEditPool = 1227;
    static constexpr int kPrintPools = 1237;
    static constexpr int kTieLineFrame = 1242;
    static constexpr int kTieLineList = 1215;
    static constexpr int kAddTieLine = 1235;
    static constexpr int kDeleteTieLine = 1229;
    static constexpr int kEditTieLine = 1228;
    static constexpr int kReplicate = 1231;
    static constexpr int kPrintTieLines = 1233;
    static constexpr int kFind = 1232;
    static constexpr int kSave = 1359;
    // What the main window's view prints.
    enum PrintMode
    {
        kPrintTieLineList,
        kPrintPoolList,
        kPrintBoth
    };

    CTielinesEditDlg(CJR4Editor& model, const IndexedRows& levels, int maxInputs, int maxOutputs,
                     QWidget* parent = nullptr);
    ~CTielinesEditDlg() override;

    // The editor is a member, so the reference is valid only as long as the dialog.
    CTieLineEditor& Editor() { return editor_; }
    void SelectPool(int row);
    void SelectTieRows(const std::vector<int>& rows);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupLists();
    void ShowPools(int selected);
    void ShowTieLines();
    void ColourTieRow(int row);
    void ShowMaxTieLines();
    int SelectedPool() const;
    std::vector<int> SelectedTieRows() const;
    void OnPoolSelectionChanged();
    void OnTieLinePressed(int row);
    void OnViewAll();
    void OnAddPool();
    void OnEditPool();
    void OnDeletePool();
    void OnAddTieLine();
    void OnEditTieLine();
    void OnDeleteTieLines();
    void OnReplicate();
    void OnFind();
    void OnSave();
    void OnPrintPools();
    void OnPrintTieLines();
    void OnPrintAll();
    void Print(int mode);
    bool RunListKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
    std::string MaxSearchText() const;

    CTieLineEditor editor_;
    // Children of the dialog, deleted by Qt with it. They must stay declared before the print
    // objects, which are built from them in the constructor.
    QTableWidget* pools_;
    QTableWidget* tieLines_;
    CPrintedTable poolPrint_;
    CPrintedTable tieLinePrint_;
    // True while code changes the pool selection; OnPoolSelectionChanged then does nothing.
    bool showing_ = false;
};
