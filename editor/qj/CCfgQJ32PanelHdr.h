#pragma once

#include "CCfgHeader.h"
#include "CCfgPanelQJ32.h"

#include <memory>
#include <vector>

class CArchive;

// The header of a QJ panel graph: creation date, device name and id, and
// the panels it owns (stored version 3).
class CCfgQJ32PanelHdr : public CCfgHeader
{
public:
    static constexpr int kVersion = 3;

    void Serialize(CArchive& archive);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    CCfgPanelQJ32* Panel(int index) const;
    void AddPanel(std::unique_ptr<CCfgPanelQJ32> panel) { panels_.push_back(std::move(panel)); }

    QJModelNumbers numbers;

private:
    void Load(CArchive& archive);
    std::unique_ptr<CCfgPanelQJ32> NewPanel() const;

    std::vector<std::unique_ptr<CCfgPanelQJ32>> panels_;
};
