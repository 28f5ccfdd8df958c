#pragma once

#include "IQJPanelMenus.h"

#include <map>
#include <vector>

class CCfgPanelQJ32;

// The menus of one QJ panel as the function trees read them, copied when
// made: each slot's unique id, name, description and used mark, and the
// used menus by unique id.
class CQJPanelMenus : public IQJPanelMenus
{
public:
    explicit CQJPanelMenus(const CCfgPanelQJ32& panel);

    int MenuCount() const override { return static_cast<int>(slots_.size()); }
    const QJMenuRecord* MenuAt(int position) const override;
    const QJMenuRecord* MenuByNumber(int number) const override;

private:
    std::vector<QJMenuRecord> slots_;
    std::map<int, QJMenuRecord> byNumber_;
};
