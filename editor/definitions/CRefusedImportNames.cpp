/*
 * Collects the rows an import turns away and builds one message about them. Refuses is asked for
 * each row while the file is read, and Tell is called after the last one.
 */
#include "CRefusedImportNames.h"

#include "CappedList.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "MessageBox.h"

namespace
{

// More rows than this make the message taller than a screen.
constexpr size_t kMostRowsListed = 10;

} // namespace

// DeviceNameRules judges name8, where an empty answer means the name is accepted; row only labels
// the entry in the message.
bool CRefusedImportNames::Refuses(const std::string& row, const std::string& name8)
{
    std::string refusal = DeviceNameRules::Name8Refusal(name8);
    if (refusal.empty())
        return false;
    rows_.push_back({row, std::move(refusal)});
    return true;
}

std::string CRefusedImportNames::Text() const
{
    const bool one = rows_.size() == 1;
    const std::string text =
        Format("%zu device%s of the file %s not imported, as %s:\n", rows_.size(), one ? "" : "s", one ? "was" : "were",
               one ? "its name cannot be a device name" : "their names cannot be device names");
    std::vector<std::string> lines;
    for (const Row& refused : rows_)
        lines.push_back(refused.row + ": " + refused.refusal);
    // Without rows the heading stands alone; otherwise the number of rows listed is capped.
    return rows_.empty() ? text : text + "\n" + CappedList::Lines(lines, kMostRowsListed);
}

void CRefusedImportNames::Tell() const
{
    if (!rows_.empty())
        ShowMessageBox(Text());
}
