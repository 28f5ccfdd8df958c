#include "CZeb32Editor.h"

#include "CGlobalSrcDstEdit.h"
#include "CGridCtrl.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "ZebDeviceLine.h"
#include "CPanelLineReader.h"
#include "TextFileWriter.h"
#include "ZebText.h"

namespace
{
constexpr int kDestinationGroup = 2;

// The reader leaves the last source line it keeps unresolved.
constexpr CZeb48Editor::PanelKind kZeb32{
    "ZEB-32", "ZEB - 32", 48, 1439, 48, kDestinationGroup, 52, 1, "Sources     ", false, " From Template ", 65};
} // namespace

CZeb32Editor::CZeb32Editor() : CZeb48Editor(kZeb32) {}

std::string CZeb32Editor::GetKeyLabel(int slot) const
{
    const CGridCtrl* grid = SourceGrid();
    if (grid == nullptr)
        return GetSourceSlotName(slot);
    return slot >= 0 && slot + 1 < grid->GetRowCount() ? grid->GetItemText(slot + 1, 1) : std::string();
}

std::unique_ptr<CZeb48Editor> CZeb32Editor::NewTemplateEditor() const
{
    return std::make_unique<CZeb32Editor>();
}

void CZeb32Editor::WriteSections(TextFileWriter& text, int exportFlag)
{
    WriteSourceSection(text, exportFlag);
    WritePrimaryOutputSection(text);
}

// One line per key up to the last key with a destination: a blank line for
// a key without one; a destination no longer in the list writes nothing.
void CZeb32Editor::WritePrimaryOutputSection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kOutputHeader);
    ZebText::DeviceComments(text);
    const CSrcDestDeviceList& destinations = Model().Destinations();
    const CButtonList* templateKeys = TemplateEditor() != nullptr ? &TemplateEditor()->keyList : nullptr;
    auto keysOf = [&](int index) -> const CButtonList&
    {
        return templateKeys != nullptr && Inherits(index) ? *templateKeys : keyList;
    };
    int last = 0;
    for (int index = 0; index < kPanelKeys; ++index)
    {
        last = keysOf(index).GetAssignment1(index) != -1 ? index : last;
    }
    destinationEntries.clear();
    for (int index = 0; index <= last; ++index)
    {
        const int key = keysOf(index).GetAssignment1(index);
        const CSrcDestDeviceDef* device = key != -1 ? destinations.GetDeviceByKey(key) : nullptr;
        if (key == -1)
        {
            ZebText::Line(text, ZebDeviceLine::BlankLine(ZebDeviceLine::kLevels));
        }
        else if (device != nullptr)
        {
            ZebText::Line(text, ZebDeviceLine::LeftKeyLine(*device));
            destinationEntries.emplace_back(device->longName, device->shortName);
        }
    }
    destinationEntriesWritten = static_cast<int>(destinationEntries.size());
    destinationEntries.clear();
    if (destinationEntriesWritten == 0)
    {
        ZebText::Line(text, ZebDeviceLine::BlankLine(ZebDeviceLine::kLevels));
    }
    ZebText::EmptyLines(text, 1);
}

// Line n makes key n a destination key; only the 16 keys take lines, so a
// longer section never reaches the source slots.
void CZeb32Editor::ReadPrimaryOutputSection(CConfParse& parse)
{
    defaultDestination.assignment1 = -1;
    bool defaultFound = false;
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    int line = -1;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 2)
        {
            continue;
        }
        ++line;
        std::string name = fields[0];
        if (RenameJournal() != nullptr)
        {
            name = RenameJournal()->ApplyDestinationEdits(name, Format("destination key %d", line + 1));
        }
        if (name.empty() || line >= kPanelKeys)
        {
            continue;
        }
        const int key = FindDestination(name);
        keyList.SetFunctionNumber(line, line);
        keyList.SetFunctionGroup(line, kDestinationGroup);
        keyList.SetAssignment1(line, key);
        if (!defaultFound)
        {
            defaultDestination.assignment1 = key;
            defaultFound = true;
        }
    }
}

int CZeb32Editor::FindSource(const std::string& name) const
{
    return Model().Sources().FindKeyByTrimmedName(name);
}

int CZeb32Editor::FindDestination(const std::string& name) const
{
    return Model().Destinations().FindKeyByTrimmedName(name);
}
