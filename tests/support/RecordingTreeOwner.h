#pragma once

#include "IMultiTreeOwner.h"

#include <set>
#include <string>
#include <vector>

// Records every notification a tree sends; vetoes selection changes of the
// items it is told to, and answers info-tip requests with a fixed text.
class RecordingTreeOwner : public IMultiTreeOwner
{
public:
    long OnTreeNotify(TreeNotify& notify) override
    {
        notifications.push_back(notify);
        if (notify.header.code == TVN_GETINFOTIP)
        {
            notify.infoTip = tip;
        }
        const bool vetoed = notify.header.code == TVN_SELCHANGING &&
                            (vetoes.count(notify.newItem.item) || vetoes.count(notify.oldItem.item));
        return vetoed ? 1 : 0;
    }

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const TreeNotify& notify : notifications)
        {
            codes.push_back(notify.header.code);
        }
        return codes;
    }

    // The selection changes as (item, selected) pairs, one per TVN_SELCHANGED.
    std::vector<std::pair<HTreeItem, bool>> Changes() const
    {
        std::vector<std::pair<HTreeItem, bool>> changes;
        for (const TreeNotify& notify : notifications)
        {
            if (notify.header.code == TVN_SELCHANGED)
            {
                const bool selected = notify.newItem.item != nullptr;
                changes.emplace_back(selected ? notify.newItem.item : notify.oldItem.item, selected);
            }
        }
        return changes;
    }

    std::vector<TreeNotify> notifications;
    std::set<HTreeItem> vetoes;
    std::string tip;
};
