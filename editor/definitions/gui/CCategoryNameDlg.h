#pragma once

#include "CNameListEditor.h"

#include <array>

// Creates and deletes the categories of the model; each category takes a
// source id and a destination id.
class CCategoryNameDlg : public CNameListEditor
{
public:
    static constexpr int kResourceId = 551;
    static constexpr int kName = 1012;
    static constexpr int kList = 1368;
    static constexpr int kAdd = 1369;
    static constexpr int kDelete = 1370;
    static constexpr int kMaxNameLabel = 1406;
    static constexpr int kSourceMark = 3;
    static constexpr int kDestMark = 4;

    explicit CCategoryNameDlg(CJR4Editor& model, QWidget* parent = nullptr);

protected:
    std::vector<Row> StoredRows() const override;
    void StoreRows(const std::vector<Row>& rows) override;
    void RemoveMembership(int id, int mark) override;

private:
    // Sort directions of the columns, kept for the program's run.
    static std::array<bool, kMaxColumns> sortDescending_;
};
