/*
 * Gathers what a membership page needs for one kind of bin or category. The columns are copies
 * taken at the time of the call, whereas the device and membership pointers refer to the model's
 * own objects, so the model must outlive the result and changes to its tables need a new call to
 * For.
 */
#include "MembershipSide.h"

#include "CJR4Editor.h"

namespace
{

std::vector<MembershipSide::Column> BinColumns(const CNamedRecordTable<BinSrcName>& bins)
{
    std::vector<MembershipSide::Column> columns;
    for (const BinSrcName& bin : bins.Records())
        columns.push_back({bin.binId, bin.name});
    return columns;
}

// Both sides share one category table, and each record holds a separate id for either side; the
// flag must match the membership list in use.
std::vector<MembershipSide::Column> CategoryColumns(const CNamedRecordTable<CategoryName>& categories, bool sources)
{
    std::vector<MembershipSide::Column> columns;
    for (const CategoryName& category : categories.Records())
        columns.push_back({sources ? category.sourceId : category.destinationId, category.name});
    return columns;
}

} // namespace

MembershipSide MembershipSide::For(CJR4Editor& model, Kind kind)
{
    MembershipSide side;
    const bool sources = IsSourceKind(kind);
    side.devices = sources ? &model.Sources() : &model.Destinations();
    switch (kind)
    {
    case kSourceBins:
        side.columns = BinColumns(model.SourceBins());
        side.members = &model.SourceBinMembers();
        break;
    case kDestBins:
        side.columns = BinColumns(model.DestBins());
        side.members = &model.DestBinMembers();
        break;
    case kSourceCategories:
    case kDestCategories:
        side.columns = CategoryColumns(model.Categories(), sources);
        side.members = sources ? &model.SourceCategoryMembers() : &model.DestCategoryMembers();
        break;
    }
    return side;
}
