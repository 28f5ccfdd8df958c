#pragma once

#include "CNameListEditor.h"

// The source and destination bin name editors: one id column, ids of the
// side's range, the side's bin table and membership list.
class CBinNameEditor : public CNameListEditor
{
public:
    static constexpr int kName = 1416;
    static constexpr int kMaxNameLabel = 1413;
    static constexpr int kAdd = 1414;
    static constexpr int kDelete = 1415;
    static constexpr int kList = 1417;

protected:
    CBinNameEditor(int resourceId, bool sources, CJR4Editor& model, std::array<bool, kMaxColumns>& descending,
                   QWidget* parent);

    std::vector<Row> StoredRows() const override;
    void StoreRows(const std::vector<Row>& rows) override;
    void RemoveMembership(int id, int mark) override;

private:
    bool sources_;
};
