/*
 * Keeps the main tabs' captions in a linked list, newest first, and finds them by walking it from
 * the front and comparing captions exactly. AddTab relies on FindTab to refuse a caption already
 * listed, so a count from it also tells the caller that the tab is new.
 */
#include "CTabList.h"

#include <algorithm>
#include <iterator>

int CTabList::AddTab(const std::string& caption)
{
    if (FindTab(caption) != nullptr)
        return -1;
    // List nodes do not move, so pointers FindTab gave out earlier stay valid when a tab is added.
    tabs_.emplace_front(caption);
    return GetCount();
}

int CTabList::RemoveTab(const std::string& caption)
{
    const auto found = std::find_if(tabs_.begin(), tabs_.end(),
                                    [&caption](const CTabDescriptor& tab) { return tab.Caption() == caption; });
    if (found == tabs_.end())
        return -1;
    tabs_.erase(found);
    return GetCount();
}

bool CTabList::RenameTab(const std::string& caption, const std::string& newCaption)
{
    const auto found = std::find_if(tabs_.begin(), tabs_.end(),
                                    [&caption](const CTabDescriptor& tab) { return tab.Caption() == caption; });
    if (found == tabs_.end())
        return false;
    *found = CTabDescriptor(newCaption);
    return true;
}

const CTabDescriptor* CTabList::FindTab(const std::string& caption) const
{
    const auto found = std::find_if(tabs_.begin(), tabs_.end(),
                                    [&caption](const CTabDescriptor& tab) { return tab.Caption() == caption; });
    return found == tabs_.end() ? nullptr : &*found;
}

std::string CTabList::GetTabName(int index) const
{
    // A negative index also gives an empty caption; std::next must not step outside the list.
    if (index < 0 || index >= GetCount())
        return {};
    return std::next(tabs_.begin(), index)->Caption();
}
