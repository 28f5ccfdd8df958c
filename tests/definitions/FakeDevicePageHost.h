#pragma once

#include "IDevicePageHost.h"
#include "MessageBox.h"

#include <map>
#include <string>
#include <vector>

// A device list with level columns for the device page: rows of texts
// (index, names, then one cell per level from column 6 on) and entries.
class FakeDevicePageHost : public IDevicePageHost
{
public:
    void AddDevice(const DevicePageEntry& entry, const std::vector<std::string>& levelCells)
    {
        std::vector<std::string> row = {
            std::to_string(rows.size()), std::to_string(entry.index), entry.name8, entry.name4, entry.categoryName, ""};
        row.insert(row.end(), levelCells.begin(), levelCells.end());
        DevicePageEntry stored = entry;
        stored.row = static_cast<int>(rows.size());
        rows.push_back(row);
        entries[entry.name8] = stored;
    }

    int AllocateIndex(int) override { return nextFree; }
    bool MarkIndexUsed(int index, int) override
    {
        if (index > 3072)
        {
            ShowMessageBox("Device index cannot be greater then 3072");
            return false;
        }
        marked.push_back(index);
        return true;
    }
    int GetItemCount() const override { return static_cast<int>(rows.size()); }
    int GetColumnCount() const override { return kFirstLevelColumn + static_cast<int>(headers.size()); }
    std::string GetColumnHeader(int column) const override
    {
        return column < kFirstLevelColumn ? std::string() : headers.at(static_cast<size_t>(column - kFirstLevelColumn));
    }
    std::string GetItemText(int row, int column) const override
    {
        const auto& cells = rows.at(static_cast<size_t>(row));
        return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::string();
    }
    bool FindByName(const std::string& name8, DevicePageEntry& entry) const override
    {
        const auto found = entries.find(name8);
        if (found == entries.end())
            return false;
        entry = found->second;
        return true;
    }
    bool FindByIndex(int index, DevicePageEntry& entry) const override
    {
        for (const auto& [name, stored] : entries)
            if (stored.index == index)
            {
                entry = stored;
                return true;
            }
        return false;
    }
    void SelectRow(int row, bool selected) override { selections.push_back(selected ? row : -1 - row); }
    void StoreDevice(bool, const DevicePageResult& device) override { stored.push_back(device); }
    void GetPendingTiePoolNames(const std::string&, std::array<std::string, 16>& names) const override
    {
        names.fill("$");
    }
    void GetPendingAttributes(const std::string&, std::array<int, 16>& codes) const override { codes.fill(-1); }
    void ForwardPageChange(bool checked, int index, const std::string& name8, int role) override
    {
        pageChanges.push_back({checked, index, name8, role});
    }
    void ForwardLinkState(int partnerIndex, const std::string&, int) override { linkStates.push_back(partnerIndex); }
    int RunLinkDialog(LinkDeviceRequest& request) override
    {
        linkRequests.push_back(request);
        if (!linkAnswer)
            return IDCANCEL;
        request = *linkAnswer;
        return IDOK;
    }
    int RunCrosspointList(int, std::vector<int>& values) override
    {
        values = crosspoints;
        return crosspointAnswer;
    }

    struct PageChange
    {
        bool checked;
        int index;
        std::string name8;
        int role;
    };

    int nextFree = 0;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
    std::map<std::string, DevicePageEntry> entries;
    std::vector<int> marked;
    std::vector<int> selections;
    std::vector<DevicePageResult> stored;
    std::vector<PageChange> pageChanges;
    std::vector<int> linkStates;
    std::vector<LinkDeviceRequest> linkRequests;
    const LinkDeviceRequest* linkAnswer = nullptr;
    std::vector<int> crosspoints;
    int crosspointAnswer = IDCANCEL;
};
