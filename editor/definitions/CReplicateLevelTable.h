#pragma once

#include "DeviceReplicateArgs.h"
#include "LevelConfigData.h"

#include <string>
#include <vector>

// The level mapping of the replication dialog without its window: one row
// per level column of the editor's list with the step of the level's
// number, an option (a reserved value for sources, a tie pool for
// destinations) and, for destinations, an attribute; the choices of the
// drop-downs, the rules of an edited cell, the checks of OK and the values
// handed back.
class CReplicateLevelTable
{
public:
    enum Column
    {
        kLevel = 0,
        kNumber = 1,
        kOption = 2,
        kAttribute = 3
    };
    enum OkResult
    {
        kAccept,
        kStayOpen,
        kCloseWithoutCopies
    };

    struct Row
    {
        std::string level;
        std::string number;
        std::string option;
        std::string attribute;
    };

    explicit CReplicateLevelTable(const DeviceReplicateArgs& args);

    bool IsSources() const { return sources_; }
    std::vector<Row>& Rows() { return rows_; }
    const std::vector<Row>& Rows() const { return rows_; }
    std::vector<std::string> Choices(int row, int column) const;
    void OnCellEdited(int row, int column, const std::string& oldText);
    // Checks the count against the device limit and the names' numbers; a
    // refusal is reported and count is lowered to what fits.
    OkResult CheckCount(int& count, bool linked) const;
    // The level values, tie pools and attributes of the rows.
    void Collect(DeviceReplicateArgs& args) const;

    static std::string AttributeText(const std::string& signalType, int code);
    static int AttributeCode(const std::string& signalType, const std::string& text);

private:
    void LoadRow(int column);
    const LevelConfigData* LevelNamed(const std::string& name) const;
    int PoolIdNamed(const std::string& name) const;
    int PoolMaskNamed(const std::string& name) const;

    const DeviceReplicateArgs& args_;
    bool sources_;
    std::vector<Row> rows_;
    std::vector<LevelConfigData> levels_;
};
