/*
 * Writes the source and destination lists of the model as comma-separated text: a header block, a
 * table for each list, then a custom status table for each. Write fixes that order, and the other
 * methods append to the same file_. Rows come from the model's device lists and status records,
 * with some texts shared with CSrcDestExportWriter.
 */
#include "CSrcDestCsvWriter.h"

#include "CJR4Editor.h"
#include "CSrcDestExportWriter.h"
#include "CVarcApp.h"
#include "Format.h"
#include "TextFileWriter.h"

#include <algorithm>

// Limits the model's count to kLevelSlots, as the result bounds the index into a device's levels.
int CSrcDestCsvWriter::LevelCount() const
{
    return std::min(model_.GetLevelCount(), CJR4Editor::kLevelSlots);
}

void CSrcDestCsvWriter::Write(const Header& header)
{
    file_.Printf(" %6s\n\n", header.date.c_str());
    file_.Printf("VARC, %s\n", CVarcApp::kVersionText);
    file_.Printf("JR_4 Name, %6s\n", header.controllerName.c_str());
    file_.Printf("IP_ADDRESS, %4s\n", header.controllerAddress.c_str());
    file_.Printf("PORT, %2s\n", header.port.c_str());
    file_.Write("\nPHYSICAL SOURCE TABLE\n\n INDEX,    NAME,    SHORT,");
    for (int position = 0; position < model_.GetLevelCount(); ++position)
        file_.Write("  " + model_.GetLevelName(position) + ",");
    file_.Write("  DESCRIPTION \n\n");
    WriteTable(model_.Sources());
    file_.Write("\nPHYSICAL DESTINATION TABLE\n\n INDEX,    NAME,    SHORT,");
    for (int number = 1; number <= model_.GetLevelCount(); ++number)
        file_.Printf("  L%d SRC,", number);
    file_.Write("    DESCRIPTION \n\n");
    WriteTable(model_.Destinations());
    WriteSourceCustomStatus();
    WriteDestCustomStatus();
}

void CSrcDestCsvWriter::WriteTable(const CSrcDestDeviceList& list)
{
    // The key -1 serves twice: passed in, it asks for the first used key, and returned, it says
    // there are no more.
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceByKey(key);
        std::string row = Format("%3s ,   %8s ,  %4s", CSrcDestExportWriter::IndexText(device.key).c_str(),
                                 device.longName.c_str(), device.shortName.c_str());
        // The number of level columns varies, so the row is built up piece by piece and written
        // once.
        for (int slot = 0; slot < LevelCount(); ++slot)
            row += Format(", %3d", device.levels[static_cast<size_t>(slot)]);
        file_.Write(row + ",    " + device.description + "\n");
    }
    file_.Write("\n\n");
}

void CSrcDestCsvWriter::WriteSourceCustomStatus()
{
    file_.Write("\nSOURCES CUSTOM STATUS,\n\n");
    // The two commas skip the index columns, and each level name takes two more because it stands
    // over an 8-character and a 4-character column. Two levels A and B give ",,A,,B,,".
    std::string names = ",,";
    std::string titles = " INDEX,  DEV_INDEX,   ";
    for (int position = 0; position < model_.GetLevelCount(); ++position)
    {
        names += model_.GetLevelName(position) + ",,";
        titles += "8 CHAR, 4 CHAR,";
    }
    file_.Write(names + "\n" + titles + "\n");
    for (const CustomStatus& status : model_.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records())
    {
        // An index of -1 marks a record not in use.
        if (status.index == -1)
            continue;
        const std::string slots = CSrcDestExportWriter::CustomStatusSlots(status, LevelCount(), false);
        file_.Write(Format("  %4d, %4d,       ", status.index, status.deviceIndex) + Format("%3s", slots.c_str()) +
                    "\n");
    }
    file_.Write("\n\n");
}

// Unlike a source, a destination has just one pair of texts written, the one in slot 0, so the
// heading is fixed and does not depend on the number of levels.
void CSrcDestCsvWriter::WriteDestCustomStatus()
{
    file_.Write("DESTINATIONS CUSTOM STATUS,\n,,Level,\nINDEX,  DEV_INDEX,    8 CHAR, 4 CHAR,  \n");
    for (const CustomStatus& status : model_.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records())
    {
        if (status.index == -1)
            continue;
        const std::string slot = "  " + status.texts8[0] + " , " + status.texts4[0];
        file_.Write(Format("  %4d, %4d, ", status.index, status.deviceIndex) + Format("%3s", slot.c_str()) + "\n");
    }
    file_.Write("\n\n");
}
