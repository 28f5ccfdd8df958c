#pragma once

#include "CTieLineEditor.h"

#include <string>
#include <vector>

// The tie-line pool dialog's checks of its fields, in the order it runs
// them; the first failure is reported and names the field to focus.
class TiePoolRules
{
public:
    enum Field
    {
        kPassed,
        kIndexField,
        kNameField,
        kCapacityField,
        kAlarmField,
        kFromField,
        kToField
    };
    static constexpr int kMaxPoolIndex = 32;
    static constexpr int kMaxCapacity = 500;

    struct Typed
    {
        std::string index;
        std::string name;
        std::string capacity;
        std::string alarm;
        bool percent = false;
        int fromTicked = 0;
        int fromItems = 0;
        int toTicked = 0;
        int toItems = 0;
    };

    // given: what the dialog was opened with (empty texts for a new pool);
    // tieLineRows: rows of the editor's tie-line list (two per tie line).
    TiePoolRules(const TiePoolRow& given, const std::vector<TiePoolRow>& pools, int tieLineRows,
                 const std::string& maxTieLines);

    // The smallest index 1-32 that no pool row has; 0 when all are taken.
    static int FreeIndex(const std::vector<TiePoolRow>& pools);
    // On success the four texts of result are what the dialog returns.
    Field Check(const Typed& typed, TiePoolRow& result) const;

private:
    bool CheckIndex(const std::string& field, std::string& index) const;
    bool CheckName(std::string field, std::string& name) const;
    bool CheckCapacity(const std::string& field, std::string& capacity) const;
    bool CheckAlarm(const Typed& typed, std::string& alarm) const;
    static bool CheckLevels(int ticked, int items, const char* selectOne, const char* leaveOne);

    const TiePoolRow& given_;
    const std::vector<TiePoolRow>& pools_;
    int tieLineRows_;
    std::string maxTieLines_;
};
