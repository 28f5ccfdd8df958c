#pragma once

#include <string>
#include <vector>

class CJR4Editor;
class CSrcDestDeviceDef;

// What the document's import of an edited source/destination list needs of
// the open source/destination table, so that the document needs no widget.
class ISrcDestTable
{
public:
    virtual ~ISrcDestTable() = default;

    // 7 sources, 8 destinations.
    virtual int TableKind() const = 0;
    // True while the table holds changes that are not saved.
    virtual bool HasPendingChanges() const = 0;
    virtual bool MarkIndexUsed(int index, bool report) = 0;
    virtual bool DeleteRowByName(const std::string& name8) = 0;
    // Appends a row for the device; its row.
    virtual int AddDeviceRow(const CSrcDestDeviceDef& device) = 0;
    // Rewrites the row of the device whose index is key; false when none.
    virtual bool RewriteRowByKey(int key, const CSrcDestDeviceDef& device) = 0;
    virtual void SetChanged() = 0;
    // The devices the rows now show, in key order.
    virtual std::vector<CSrcDestDeviceDef> TableDevices() const = 0;
    // The row's device of the index; false when no row has it.
    virtual bool FindDeviceByKey(int key, CSrcDestDeviceDef& device) const = 0;
    // The index of the row with that long name, -1 when none.
    virtual int FindKeyByName(const std::string& name8) const = 0;
    // Adds to the change marker: 1 short names, 2 long names changed.
    virtual void NoteNamesChanged(int bits) = 0;
    // The system model whose groups the table's rows use.
    virtual CJR4Editor& TableModel() = 0;
};
