/*
 * Builds the list a panel editor offers as templates and turns the user's pick back into the
 * request record. Catalogue copies the store's devices, Entries filters and sorts their names,
 * InitialSelection finds the row to highlight and Choose writes the answer. Nothing is kept
 * between calls, so InitialSelection must be given the very list that is shown: its result is an
 * index into it.
 */
#include "TemplatePanelChoice.h"

#include "CQvlDataStore.h"
#include "CVarcEditor.h"

#include <QString>

#include <algorithm>

namespace
{

bool IsZeb64Family(const std::string& model)
{
    return model == "ZEB-64" || model == "ZEB-128" || model == "ZEB-192";
}

// The order of a sorted list box: letters compare without case.
bool ListBoxLess(const std::string& left, const std::string& right)
{
    return QString::fromLatin1(left).compare(QString::fromLatin1(right), Qt::CaseInsensitive) < 0;
}

} // namespace

bool TemplatePanelChoice::SameModelFamily(const std::string& model, const std::string& editorModel)
{
    if (IsZeb64Family(model))
        return IsZeb64Family(editorModel);
    return model == editorModel;
}

std::vector<std::string> TemplatePanelChoice::Entries(const TemplatePanelSelectArgs& args)
{
    std::vector<std::string> entries;
    for (const TemplatePanelEntry& device : args.catalogue)
    {
        if (device.name != args.panelName && !CVarcEditor::IsStoreKey(device.name) &&
            SameModelFamily(device.model, args.editorModel))
            entries.push_back(device.name);
    }
    entries.emplace_back(kNone);
    // The "None" entry is sorted in with the names, as in "Alpha", "None", "Zulu". Names that
    // differ just in case compare equal, and the stable sort leaves them in catalogue order.
    std::stable_sort(entries.begin(), entries.end(), ListBoxLess);
    return entries;
}

int TemplatePanelChoice::InitialSelection(const std::vector<std::string>& entries, const std::string& templateName)
{
    const std::string wanted = templateName.empty() ? std::string(kNone) : templateName;
    // This prefix match is case-sensitive, unlike the sort. For "P1" in the list "P1", "P10" it
    // stops at "P1", because the shorter name sorts first.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&wanted](const std::string& entry) { return entry.starts_with(wanted); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void TemplatePanelChoice::Choose(TemplatePanelSelectArgs& args, const std::string& entry)
{
    args.noneChosen = entry == kNone;
    args.templateName = args.noneChosen ? std::string() : entry;
}

std::vector<TemplatePanelEntry> TemplatePanelChoice::Catalogue(const CQvlDataStore& store)
{
    std::vector<TemplatePanelEntry> catalogue;
    std::string name;
    // The walk starts from -1 and feeds each returned index back in; a negative one ends it.
    for (int index = store.GetNextDevice(-1, name); index >= 0; index = store.GetNextDevice(index, name))
        catalogue.push_back({name, store.GetDeviceModel(name)});
    return catalogue;
}
