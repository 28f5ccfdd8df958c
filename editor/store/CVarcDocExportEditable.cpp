// The editable source/destination list: one table as comma-separated lines
// with the names split into group and extension, for a spreadsheet.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "CVarcApp.h"
#include "CVarcSettings.h"
#include "ISrcDestTable.h"
#include "Format.h"
#include "MessageBox.h"
#include "TextFileWriter.h"

namespace
{

// The last size characters of the name, trimmed on the left.
std::string Extension(const std::string& name, int size)
{
    // This must come before the cast below: a negative size would turn into a huge size_t and the
    // whole name would be returned.
    if (size <= 0)
        return std::string();
    // The min keeps the start position from wrapping below zero when the name is shorter than the
    // size. "CAM 012" with size 4 gives " 012", which is trimmed to "012"; "AB" with size 4 gives
    // "AB".
    std::string tail = name.substr(name.size() - std::min(name.size(), static_cast<size_t>(size)));
    CConfNameFormatter().Trim(tail, CConfNameFormatter::trimLeading);
    return tail;
}

using NameColumns = std::pair<std::string, std::string>;

// Kept rows must come back as the page showed them: a name the import
// would not join back from its group and extension goes whole into the
// group column.
NameColumns AsTyped(const NameColumns& columns, const std::string& name, bool shortForm)
{
    // The split is kept only if joining it gives exactly the device's name, spaces included.
    if (CVarcDoc::JoinNameParts(columns.first, columns.second, shortForm) == name)
        return columns;
    std::string whole = name;
    CConfNameFormatter().Trim(whole, CConfNameFormatter::trimBoth);
    return {whole, ""};
}

std::string EditableRow(const CSrcDestDeviceDef& device, const CJR4Editor& model, bool namesAsTyped)
{
    GroupName group8;
    GroupName group4;
    const bool has8 = model.GetGroupName(device.group, group8, CJR4GroupTables::kGroupTable) != 0;
    const bool has4 = model.GetGroupName(device.shortGroup, group4, CJR4GroupTables::kGroup4Table) != 0;
    // The extensions are filled only when both groups are found. With just one of them known, its
    // group name is still written but both extension columns stay empty.
    const bool both = has8 && has4;
    NameColumns name8{has8 ? group8.name : "", both ? Extension(device.longName, group8.extensionSize) : ""};
    NameColumns name4{has4 ? group4.name : "", both ? Extension(device.shortName, group4.extensionSize) : ""};
    if (namesAsTyped)
    {
        name8 = AsTyped(name8, device.longName, false);
        name4 = AsTyped(name4, device.shortName, true);
    }
    // Keys are padded to four digits, so 7 becomes "0007". A negative key is written plainly, as
    // %04d would turn -1 into "-001".
    const std::string indexText = device.key < 0 ? std::to_string(device.key) : Format("%04d", device.key);
    std::string row = Format("%s,%s,%s,%s,%s,%s", indexText.c_str(), name8.first.c_str(), name8.second.c_str(),
                             name4.first.c_str(), name4.second.c_str(), device.description.c_str());
    // The smaller of the two counts bounds the loop, so a model with more levels than a device has
    // slots does not index past the array. Each value brings its own leading comma: 5 is added as
    // ",  5".
    for (int slot = 0; slot < std::min(model.GetLevelCount(), CJR4Editor::kLevelSlots); ++slot)
        row += Format(",%3d", device.levels[static_cast<size_t>(slot)]);
    return row + "\n";
}

} // namespace

// Writes one whole table as stored. It returns 0 before anything is written when there is no
// controller, which WriteExportFile then reports as a blank list.
int CVarcDoc::ExportEditableSrcDestList(TextFileWriter& file, int kind)
{
    CJR4Editor model;
    EditableListHeader header;
    if (LoadExportModel(model, header.controller, header.address) == 0)
        return 0;
    header.kind = kind;
    std::vector<CSrcDestDeviceDef> devices;
    const CSrcDestDeviceList& list = kind == kSourceTable ? model.Sources() : model.Destinations();
    // The walk starts at -1 and GetNextUsedKey gives -1 again at the end, so an empty list yields
    // no rows. The devices are copied into a vector because WriteEditableList takes its rows from
    // the caller rather than from the model.
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
        devices.push_back(*list.GetDeviceByKey(key));
    WriteEditableList(file, header, model, devices);
    return 1;
}

// Writes the heading lines and then the rows it is given, in their order. The model supplies the
// group names and levels, so it has to be loaded already; the header decides which table title is
// written and whether the names must survive a later import unchanged.
void CVarcDoc::WriteEditableList(TextFileWriter& file, const EditableListHeader& header, const CJR4Editor& model,
                                 const std::vector<CSrcDestDeviceDef>& devices)
{
    file.Printf(" #%6s\n\n", ExportDate().c_str());
    file.Printf("#VARC, %s\n", CVarcApp::kVersionText);
    file.Printf("#JR_4 Name, %6s\n", header.controller.c_str());
    file.Printf("#IP_ADDRESS, %4s\n", header.address.c_str());
    file.Printf("#PORT, %2s\n", std::to_string(dataStore.GetDeviceAux(header.controller)).c_str());
    file.Write(header.kind == kSourceTable ? "\n#PHYSICAL SOURCE TABLE\n" : "\n#PHYSICAL DESTINATION TABLE\n");
    file.Write("\n#INDEX, GROUP NAME8, EXT8, GROUP4 NAME, EXT4, DESCRIPTION, ");
    // Each level name is followed by a comma, so the heading ends in one. The rows put the comma
    // in front of each level and end without it.
    for (int position = 0; position < model.GetLevelCount(); ++position)
        file.Write(model.GetLevelName(position) + ",");
    file.Write("\n");
    for (const CSrcDestDeviceDef& device : devices)
        file.Write(EditableRow(device, model, header.namesAsTyped));
}

void CVarcDoc::OnExportEditableList()
{
    // With no source/destination table open, the sources are exported. The kind is fixed here
    // once, so the SRC_ or DST_ prefix of the file name and the list that is written agree.
    const int kind = srcDestTable_ != nullptr ? srcDestTable_->TableKind() : kSourceTable;
    const std::string fileName =
        ExportFileName(std::string(kind == kSourceTable ? "SRC_" : "DST_") + "VarcExportEditable.csv");
    WriteExportFile(TheSettings().exportDirectory, fileName, "Editable Src/Dest List File",
                    [this, kind](TextFileWriter& file)
                    {
                        if (ExportEditableSrcDestList(file, kind) != 1)
                            return 0;
                        file.Write("\n\n");
                        return 1;
                    });
}
