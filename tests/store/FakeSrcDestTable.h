/*
 * Stands in for a device table by keeping rows in a vector and answering look-ups with linear
 * searches. Calls that change rows also log the name or key they were given, so a test can check
 * both the final rows and the order of the calls. The public fields let a test set up rows and
 * pending changes beforehand and read the outcome.
 */
#pragma once

#include "CJR4Editor.h"
#include "ISrcDestTable.h"

#include <algorithm>
#include <string>
#include <vector>

// A source/destination table as a plain list of rows; it records what the
// edited-list import did to them.
class FakeSrcDestTable : public ISrcDestTable
{
public:
    explicit FakeSrcDestTable(int kind) : kind_(kind) {}

    int TableKind() const override { return kind_; }
    bool HasPendingChanges() const override { return pending; }
    // Accepts 0 to 3072 inclusive, so 3073 is refused; nothing is remembered about the index.
    bool MarkIndexUsed(int index, bool) override { return index >= 0 && index <= 3072; }
    // The name is logged even when no row has it; otherwise all rows of that name go.
    bool DeleteRowByName(const std::string& name8) override
    {
        deleted.push_back(name8);
        return std::erase_if(rows, [&name8](const CSrcDestDeviceDef& row) { return row.longName == name8; }) > 0;
    }
    // Returns the new row's position, not its key, and does not look for duplicates.
    int AddDeviceRow(const CSrcDestDeviceDef& device) override
    {
        added.push_back(device.key);
        rows.push_back(device);
        return static_cast<int>(rows.size()) - 1;
    }
    // Replaces the whole row, its key included, so a device with another key is afterwards found
    // only under that one. A missing key is still logged.
    bool RewriteRowByKey(int key, const CSrcDestDeviceDef& device) override
    {
        rewritten.push_back(key);
        CSrcDestDeviceDef* row = Find(key);
        if (row != nullptr)
            *row = device;
        return row != nullptr;
    }
    void SetChanged() override { changed = true; }
    std::vector<CSrcDestDeviceDef> TableDevices() const override { return rows; }
    // Leaves the caller's device untouched when the key is not found.
    bool FindDeviceByKey(int key, CSrcDestDeviceDef& device) const override
    {
        const auto found = std::find_if(rows.begin(), rows.end(), [key](const auto& row) { return row.key == key; });
        if (found != rows.end())
            device = *found;
        return found != rows.end();
    }
    int FindKeyByName(const std::string& name8) const override
    {
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&name8](const auto& row) { return row.longName == name8; });
        return found == rows.end() ? -1 : found->key;
    }
    // Bits add up over the calls and are not cleared here.
    void NoteNamesChanged(int bits) override { marker |= bits; }
    CJR4Editor& TableModel() override { return model; }

    // The pointer goes into rows, so adding or deleting a row can invalidate it.
    CSrcDestDeviceDef* Find(int key)
    {
        const auto found = std::find_if(rows.begin(), rows.end(), [key](const auto& row) { return row.key == key; });
        return found == rows.end() ? nullptr : &*found;
    }

    std::vector<CSrcDestDeviceDef> rows;
    CJR4Editor model;
    bool pending = false;
    bool changed = false;
    int marker = 0;
    std::vector<std::string> deleted;
    std::vector<int> added;
    std::vector<int> rewritten;

private:
    int kind_;
};
