// The log of an other-vendor import: the names excluded, replaced and
// filtered, and the devices deleted, changed and added.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "Format.h"
#include "PathMapping.h"
#include "TextFileWriter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace
{

// Works on its own copy, so the caller's string keeps its case.
std::string Upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Quote edits its argument in place; taking the text by value leaves the stored device name
// unquoted.
std::string Quoted(std::string text)
{
    CConfNameFormatter().Quote(text);
    return text;
}

// Any code other than R, N or E, including an empty one, reads as Filtered.
const char* ActionWord(const std::string& action)
{
    if (action == "R")
        return "Replaced";
    if (action == "N")
        return "Refused";
    return action == "E" ? "Excluded" : "Filtered";
}

// Matches long names without regard to case and returns the first hit in the order the list hands
// out keys, or nullptr. The pointer refers to the list's own device, so it is good only while that
// list is left unchanged.
const CSrcDestDeviceDef* FindByUpperName(const CSrcDestDeviceList& list, const std::string& name)
{
    const std::string wanted = Upper(name);
    // -1 serves both as the start value and as the end mark of the key walk.
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByKey(key);
        if (Upper(device->longName) == wanted)
            return device;
    }
    return nullptr;
}

void EventRow(TextFileWriter& file, const char* event, const CSrcDestDeviceDef& device)
{
    std::string row = Format(" %6s,   %3d,   %10s, %6s,  %1d,  OFF", event, device.key,
                             Quoted(Upper(device.longName)).c_str(), Quoted(device.shortName).c_str(), 1);
    // The first level gets two extra spaces after its comma: levels 1 and 2 are appended as ",
    // 1,    2". A device without levels ends after OFF.
    for (size_t slot = 0; slot < device.levels.size(); ++slot)
        row += Format(slot == 0 ? ",  %5d" : ",%5d", device.levels[slot]);
    file.Write(row + "\n");
}

// Devices are paired by long name, not by key. A device that only moved to another key, or whose
// short name or letter case differs, gets no row; only a difference in levels counts as a change.
void EventRows(TextFileWriter& file, const CSrcDestDeviceList& before, const CSrcDestDeviceList& after)
{
    for (int key = before.GetNextUsedKey(-1); key != -1; key = before.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& old = *before.GetDeviceByKey(key);
        const CSrcDestDeviceDef* now = FindByUpperName(after, old.longName);
        if (now == nullptr)
            EventRow(file, "DEL", old);
        else if (now->levels != old.levels)
        {
            // A change takes two rows, the old state followed by the new one, each with the key
            // from its own list.
            EventRow(file, "CHANGE", old);
            EventRow(file, "    TO", *now);
        }
    }
    // The first pass walks only the old list, so names found only in the new list need this second
    // pass.
    for (int key = after.GetNextUsedKey(-1); key != -1; key = after.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& now = *after.GetDeviceByKey(key);
        if (FindByUpperName(before, now.longName) == nullptr)
            EventRow(file, "ADD", now);
    }
    file.Write("\n\n");
}

void EventTableHeader(TextFileWriter& file, const char* header, const char* word)
{
    file.Write(std::string(header) + "\n");
    file.Write("#                                                L1    L2    L3    L4    L5    L6    L7    L8    L9    "
               "L10   L11   L12   L13   L14   L15   L16\n");
    std::string titles = "# EVENT   INDEX     NAME      SHORT  SYNC  ALM ";
    // With a three-letter word each title fills six columns, matching the comma and five-digit
    // field of a level; the sixteenth drops its trailing space.
    for (int level = 0; level < 16; ++level)
        titles += std::string("  ") + word + (level == 15 ? "" : " ");
    file.Write(titles + "\n");
    file.Write("# ------  -----  -----------  -----  ---- -----  ----  ----  ----  ----  ----  ----  ----  ----  ----  "
               "----  ----  ----  ----  ----  ----  ----\n");
}

} // namespace

// The old lists must hold the devices as they were before the import, since the model supplies the
// state after it. The path is only printed in the log.
void CVarcDoc::WriteDatatekImportLog(const CSrcDestDeviceList& oldSources, const CSrcDestDeviceList& oldDestinations,
                                     const CJR4Editor& model, const std::string& path)
{
    const std::time_t now = Now();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 stand for March 2024.
    const std::string date = Format("%4u%2s%2s", static_cast<unsigned>(local.tm_year + 1900),
                                    TwoDigits(local.tm_mon + 1).c_str(), TwoDigits(local.tm_mday).c_str());
    const std::string time = TwoDigits(local.tm_hour) + TwoDigits(local.tm_min) + TwoDigits(local.tm_sec);
    const std::string folder = CConfNameFormatter().SplitPath(dataStore.GetDirectory(), 2) + "\\LOGS\\";
    std::error_code ignored;
    // The error code overload keeps a failure from throwing. If the folder can't be used, Open
    // fails below and the import simply goes without a log.
    std::filesystem::create_directory(ResolvePath(folder), ignored);
    TextFileWriter file;
    if (!file.Open(folder + date + "_" + time + "_" + "LOG" + ".txt"))
        return;
    WriteDatatekLogBody(file, oldSources, oldDestinations, model, path);
    file.Write("\n[END_LOG]\n\n\n");
    file.Close();
}

void CVarcDoc::WriteDatatekLogBody(TextFileWriter& file, const CSrcDestDeviceList& oldSources,
                                   const CSrcDestDeviceList& oldDestinations, const CJR4Editor& model,
                                   const std::string& path)
{
    file.Write(std::string(131, '#') + "\n# Datatek import file log\n\n[IMPORT FILE NAME]\n\n");
    file.Write("# Imported Datatek Configuration file: " + path + "\n\n");
    file.Write("[EXCLUDE/REPLACE/FILTER 8CHAR_NAMES]\n#" + std::string(35, ' ') + "\n");
    file.Write("# DEVICE_TYPE  NAME_INPUT   NAME_OUTPUT   ACTION   \n");
    file.Write("# -----------  -----------  -----------  --------- \n");
    // An excluded name has no replacement, so its output column is quoted from an empty string
    // whatever the entry holds.
    for (const logList& entry : logEntries)
        file.Printf(" %10s,  %9s,   %9s,   %4s\n", entry.kind == "S" ? "Source" : "Destination",
                    Quoted(entry.input).c_str(), Quoted(entry.action == "E" ? std::string() : entry.output).c_str(),
                    ActionWord(entry.action));
    file.Write("\n\n[LOG EVENTS]\n\n# DEL= Device deleted from original configuration\n");
    file.Write("# CHANGE= Device changed from original configuration\n");
    file.Write("# ADD= Device added from datatek configuration\n\n");
    file.Write(
        "# If the device name is only a number, XIN(source) or XOUT(destination) will be added to the name.\n\n");
    // Each header must come directly before its own rows, and the old list goes first: swapping
    // the two lists would turn DEL rows into ADD rows.
    EventTableHeader(file, "[PHYS_DST_TABLE]", "DST");
    EventRows(file, oldDestinations, model.Destinations());
    EventTableHeader(file, "[PHYS_SRC_TABLE]", "SRC");
    EventRows(file, oldSources, model.Sources());
}
