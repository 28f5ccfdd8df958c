#pragma once

#include "CDialog.h"
#include "CTieLineEditor.h"

#include <string>
#include <vector>

class IndexedRows;
class QListWidget;
class QListWidgetItem;

// "Tieline Pool Definition": index, name, capacity, alarm threshold and the
// two level sets of one tie-line pool. A level can be ticked on one side
// only.
class CAddTiePool : public CDialog
{
public:
    static constexpr int kResourceId = 108;
    static constexpr int kIndex = 1240;
    static constexpr int kName = 1237;
    static constexpr int kCapacity = 1238;
    static constexpr int kAlarm = 1239;
    static constexpr int kPercent = 1216;
    static constexpr int kFromLevels = 1046;
    static constexpr int kToLevels = 1041;

    CAddTiePool(const IndexedRows& levels, const std::vector<TiePoolRow>& pools, QWidget* parent = nullptr);

    // In: the pool as given (empty texts for a new one); out after OK.
    TiePoolRow pool;
    // Rows of the editor's tie-line list (editing only) and "Max. Tielines".
    int tieLineRows = 0;
    std::string maxTieLines;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QListWidget& LevelList(int id) const;
    void FillLevels(QListWidget& list);
    void TickGiven(const std::string& numbers, QListWidget& list);
    static size_t AlarmPercentAt(const std::string& alarm);
    void OnTickChanged(QListWidgetItem* item, QListWidget& other);
    void ShowGivenTexts();
    static std::string TickedText(const QListWidget& list, int& set, int& ticked);

    const IndexedRows& levels_;
    const std::vector<TiePoolRow>& pools_;
};
