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
    if (size <= 0)
        return std::string();
    std::string tail = name.substr(name.size() - std::min(name.size(), static_cast<size_t>(size)));
    CConfNameFormatter().Trim(tail, CConfNameFormatter::trimLeading);
    return tail;
}

std::string EditableRow(const CSrcDestDeviceDef& device, const CJR4Editor& model)
{
    GroupName group8;
    GroupName group4;
    const bool has8 = model.GetGroupName(device.group, group8, CJR4GroupTables::kGroupTable) != 0;
    const bool has4 = model.GetGroupName(device.shortGroup, group4, CJR4GroupTables::kGroup4Table) != 0;
    const bool both = has8 && has4;
    const std::string indexText = device.key < 0 ? std::to_string(device.key) : Format("%04d", device.key);
    std::string row =
        Format("%s,%s,%s,%s,%s,%s", indexText.c_str(), has8 ? group8.name.c_str() : "",
               both ? Extension(device.longName, group8.extensionSize).c_str() : "", has4 ? group4.name.c_str() : "",
               both ? Extension(device.shortName, group4.extensionSize).c_str() : "", device.description.c_str());
    for (int slot = 0; slot < std::min(model.GetLevelCount(), CJR4Editor::kLevelSlots); ++slot)
        row += Format(",%3d", device.levels[static_cast<size_t>(slot)]);
    return row + "\n";
}

} // namespace

int CVarcDoc::ExportEditableSrcDestList(TextFileWriter& file, int kind)
{
    CJR4Editor model;
    std::string name;
    std::string address;
    if (LoadExportModel(model, name, address) == 0)
        return 0;
    file.Printf(" #%6s\n\n", ExportDate().c_str());
    file.Printf("#VARC, %s\n", CVarcApp::kVersionText);
    file.Printf("#JR_4 Name, %6s\n", name.c_str());
    file.Printf("#IP_ADDRESS, %4s\n", address.c_str());
    file.Printf("#PORT, %2s\n", std::to_string(dataStore.GetDeviceAux(name)).c_str());
    file.Write(kind == kSourceTable ? "\n#PHYSICAL SOURCE TABLE\n" : "\n#PHYSICAL DESTINATION TABLE\n");
    file.Write("\n#INDEX, GROUP NAME8, EXT8, GROUP4 NAME, EXT4, DESCRIPTION, ");
    for (int position = 0; position < model.GetLevelCount(); ++position)
        file.Write(model.GetLevelName(position) + ",");
    file.Write("\n");
    const CSrcDestDeviceList& list = kind == kSourceTable ? model.Sources() : model.Destinations();
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
        file.Write(EditableRow(*list.GetDeviceByKey(key), model));
    return 1;
}

void CVarcDoc::OnExportEditableList()
{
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
