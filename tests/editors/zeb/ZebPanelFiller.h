#pragma once

#include <QImage>

#include <random>
#include <string>
#include <vector>

class CFxnAccess;
class CJR4Editor;
class CSrcDestDeviceList;
class CZebKeyPictureEditor;

// Fills a ZEB panel the way a user does, with random choices: sources,
// destinations and functions dragged from the trees onto keys, grids and
// the default-destination box, tree picks onto the keys and the exclude
// rows, and right-clicks that clear.
class ZebPanelFiller
{
public:
    ZebPanelFiller(const CJR4Editor& installation, const CFxnAccess& functions);

    void Fill(CZebKeyPictureEditor& panel, std::mt19937& random, int steps) const;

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
        kCount
    };

    void Take(Step step, CZebKeyPictureEditor& panel, std::mt19937& random) const;
    void DropFunctions(CZebKeyPictureEditor& panel, std::mt19937& random) const;
    void DropDevices(CZebKeyPictureEditor& panel, std::mt19937& random, int kind, Point at) const;
    void DropOnDefaultDestination(CZebKeyPictureEditor& panel, std::mt19937& random) const;
    void PickExcludeRow(CZebKeyPictureEditor& panel, std::mt19937& random) const;
    static void Drop(CZebKeyPictureEditor& panel, int kind, std::vector<std::string> names, Point at);
    std::vector<std::string> DeviceNames(std::mt19937& random, bool destinations, int most) const;
    std::string DeviceName(std::mt19937& random, bool destinations) const;
    static std::vector<std::string> NamesOf(const CSrcDestDeviceList& list);
    Point KeyPoint(const CZebKeyPictureEditor& panel, std::mt19937& random) const;
    static Point AnyPoint(std::mt19937& random);
    static int Below(std::mt19937& random, int bound);

    std::vector<std::string> sourceNames_;
    std::vector<std::string> destinationNames_;
    // The function tree: each function's name under its group's name.
    std::vector<std::pair<std::string, std::string>> functionItems_;
    mutable std::vector<int> keys_;
    // The face is drawn on it to place the keys.
    mutable QImage face_;
};
