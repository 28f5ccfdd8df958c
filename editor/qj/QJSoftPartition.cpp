/*
 * Builds the bin and member lists of a soft partition straight from the controller's tables,
 * keeping no state. The bin id that Bins gives as data is what Members expects back, together with
 * the same function number. Any function other than kSources is treated as destinations
 * throughout.
 */
#include "QJSoftPartition.h"

#include "CCfgColorAttrb.h"
#include "CJR4Editor.h"

namespace
{

const CMembershipList& MemberMaps(const CJR4Editor& controller, int function)
{
    return function == QJSoftPartition::kSources ? controller.SourceBinMembers() : controller.DestBinMembers();
}

bool BinName(const CJR4Editor& controller, int function, int binId, BinSrcName& bin)
{
    return (function == QJSoftPartition::kSources ? controller.GetSrcBinName(binId, bin)
                                                  : controller.GetDstBinName(binId, bin)) != 0;
}

} // namespace

std::vector<QJAttributeLists::Item> QJSoftPartition::Bins(const CJR4Editor& controller, int function)
{
    std::vector<QJAttributeLists::Item> bins;
    const auto& table = function == kSources ? controller.SourceBins() : controller.DestBins();
    for (const BinSrcName& record : table.Records())
    {
        BinSrcName bin;
        // A bin needs both a name and a member map to be offered.
        if (BinName(controller, function, record.binId, bin) && MemberMaps(controller, function).Find(bin.binId))
            bins.push_back({bin.name, bin.binId});
    }
    return bins;
}

std::vector<std::string> QJSoftPartition::Members(const CJR4Editor& controller, int function, int binId)
{
    std::vector<std::string> names;
    const MembershipRecord* map = MemberMaps(controller, function).Find(binId);
    if (map == nullptr)
        return names;
    const CSrcDestDeviceList& devices = function == kSources ? controller.Sources() : controller.Destinations();
    // Negative keys name no device and are skipped, so members 4, -1, 9 give two names and list
    // positions can differ from member positions.
    for (const int key : map->members)
        if (key >= 0)
            names.push_back(devices.GetName8ByKey(key));
    return names;
}
