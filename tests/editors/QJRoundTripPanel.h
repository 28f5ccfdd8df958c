#pragma once

#include "CZEBQJDlg.h"
#include "FunctionTreeNode.h"
#include "RoundTripPanel.h"

#include <string>
#include <vector>

class CQvlDataStore;
class RoundTripChoices;

// A QJ panel in the round trip, edited in the QJ panel dialog as a user
// edits it: menus named, given layouts and labels, cut, copied, pasted,
// inserted and deleted in the menus grid; sources, destinations and
// functions dragged from the trees onto the keys of a partition, keys cut,
// copied, pasted and cleared in the buttons grid, key texts and colours
// typed and picked on the attribute sheet, partitions made soft with a
// function, bin and colours. Before it stores, the panel is completed as
// the save's refusal asks.
class QJRoundTripPanel : public RoundTripPanel
{
public:
    explicit QJRoundTripPanel(const std::string& modelText);

    void Open(const std::string& device) override;
    void Fill(RoundTripChoices& choices) override;
    std::string Store() override;
    // The stored bytes in hexadecimal, 32 to a line.
    std::string Lines(const std::string& stored) const override;
    std::string State() const override;
    // The device tables made from the installation store their new ids.
    bool FirstStoreReadsBackAlike() const override { return false; }

private:
    struct Leaf
    {
        std::string text;
        uint32_t code;
    };

    void TakeStep(RoundTripChoices& choices);
    void NotifyGrid(int grid, int code, int row, int column);
    int MenuRow(RoundTripChoices& choices) const;
    int KeyRow(RoundTripChoices& choices) const;
    void ClickMenu(int row);
    void NameMenu(int row, const std::string& name);
    void ChooseLayout(int row, RoundTripChoices& choices);
    void LabelMenu(RoundTripChoices& choices);
    void ChoosePartition(RoundTripChoices& choices);
    void SelectKeys(RoundTripChoices& choices);
    void DropDevices(RoundTripChoices& choices);
    void DropFunctions(RoundTripChoices& choices);
    void EditKeyRows(RoundTripChoices& choices);
    void EditMenuRows(RoundTripChoices& choices);
    void TypeKeyTexts(RoundTripChoices& choices);
    void PickKeyColours(RoundTripChoices& choices);
    void MakeSoft(RoundTripChoices& choices);
    std::vector<Leaf> FunctionLeaves();
    // Answers the save's refusals until the panel can be saved.
    void Complete();

    std::string modelText_;
    CQvlDataStore& store_;
    std::string device_;
    CZEBQJDlg dialog_;
};
