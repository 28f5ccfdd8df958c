#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

class CFxnAccess;
class CZebKeyPictureEditor;
class RoundTripChoices;

// Fills a ZEB panel the way a user does, with the choices of a seed:
// sources, destinations and functions dragged from the trees onto keys,
// grids and the default-destination box, tree picks onto the keys and the
// exclude rows, and right clicks that clear a key or the default
// destination. Drops and picks now and then take a device in no group of
// the group table, which keypad keys keep or refuse.
class ZebPanelFiller
{
public:
    explicit ZebPanelFiller(const CFxnAccess& functions);

    void Fill(CZebKeyPictureEditor& panel, RoundTripChoices& choices, int steps) const;

private:
    struct Point
    {
        int x;
        int y;
    };
    enum class Step
    {
        kDropFunctions,
        kDropSources,
        kDropDestinations,
        kDropAnywhere,
        kRightClick,
        kPickDevice,
        kPickFunction,
        kPickExcludeRow,
        kDropDefaultDestination,
        kClearDefaultDestination,
        kCount
    };

    void Take(Step step, CZebKeyPictureEditor& panel, RoundTripChoices& choices) const;
    void DropFunctions(CZebKeyPictureEditor& panel, RoundTripChoices& choices) const;
    void DropDevices(CZebKeyPictureEditor& panel, RoundTripChoices& choices, bool sources, Point at) const;
    static void PickDevice(CZebKeyPictureEditor& panel, RoundTripChoices& choices);
    void PickFunction(CZebKeyPictureEditor& panel, RoundTripChoices& choices) const;
    static void DropOnDefaultDestination(CZebKeyPictureEditor& panel, RoundTripChoices& choices);
    static void ClearDefaultDestination(CZebKeyPictureEditor& panel, RoundTripChoices& choices);
    static void PickExcludeRow(CZebKeyPictureEditor& panel, RoundTripChoices& choices);
    static void Drop(CZebKeyPictureEditor& panel, int kind, std::vector<std::string> names, Point at);
    const std::pair<std::string, std::string>& FunctionItem(RoundTripChoices& choices) const;
    Point KeyPoint(const CZebKeyPictureEditor& panel, RoundTripChoices& choices) const;
    static Point AnyPoint(RoundTripChoices& choices);

    // The function tree: each function's name under its group's name.
    std::vector<std::pair<std::string, std::string>> functionItems_;
    mutable std::vector<int> keys_;
    // The face is drawn on it to place the keys.
    mutable QImage face_;
};
