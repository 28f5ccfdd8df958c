#pragma once

#include "CTabDescriptor.h"

#include <list>
#include <string>

// The captions of the main tabs, newest first: a new tab goes to the front.
class CTabList
{
public:
    // The new count, or -1 (nothing changed) when the caption is listed
    // already (exact comparison).
    int AddTab(const std::string& caption);
    // Removes the first entry with the caption; the new count, or -1.
    int RemoveTab(const std::string& caption);
    // Gives the entry of the caption the new one in its place; false when
    // no entry has the caption.
    bool RenameTab(const std::string& caption, const std::string& newCaption);
    const CTabDescriptor* FindTab(const std::string& caption) const;
    void RemoveAll() { tabs_.clear(); }
    int GetCount() const { return static_cast<int>(tabs_.size()); }
    // The caption at the index from the front; empty past the end.
    std::string GetTabName(int index) const;

private:
    std::list<CTabDescriptor> tabs_;
};
