#pragma once

#include <string>

// The main tab strip that embeds the working view, as the application
// object fills and selects it.
class IMainTabStrip
{
public:
    virtual ~IMainTabStrip() = default;
    virtual void DeleteAllItems() = 0;
    virtual void InsertItem(int index, const std::string& caption) = 0;
    virtual int GetItemCount() const = 0;
    virtual std::string GetItemText(int index) const = 0;
    virtual void SetItemText(int index, const std::string& caption) = 0;
    virtual void SetCurSel(int index) = 0;
};
