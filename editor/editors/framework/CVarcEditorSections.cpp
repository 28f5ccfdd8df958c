// The sections of the panel texts that the base editor writes and reads.

#include "CConfParse.h"
#include "CGlobalSrcDstEdit.h"
#include "CPanelLineReader.h"
#include "CSrcDestDeviceList.h"
#include "CVarcApp.h"
#include "CVarcEditor.h"
#include "Format.h"
#include "IEditorHost.h"
#include "IEditorStore.h"
#include "TextFileWriter.h"

namespace
{

// WriteTemplateAssignment writes this header and ReadTemplateAssignment compares it whole, so a
// change here makes panel texts already saved lose their template on reading.
constexpr const char* kTemplateHeader = "[PANEL_TEMPLATE_ASSIGNMENT]";
constexpr const char* kNoDevice = "NOTHING";
// What the source exclude reader reports when a rename changed a name.
constexpr int kDescriptionFlag = 1;
constexpr int kDescriptionReason = 3;

// Blank names are skipped, so the text doesn't keep gaps: a list of "A", "", "B" is written as two
// lines and reads back into rows 0 and 1.
void WriteExcludeSection(TextFileWriter& file, const char* header, const std::vector<std::string>& names)
{
    file.Write("#\n\n#\n#\n\n");
    file.Printf("%s\n\n", header);
    for (const std::string& name : names)
    {
        // The trimmed form only serves the test; the name is written as stored, right-aligned to 8
        // characters and never cut when longer.
        if (!CPanelLineReader::Trimmed(name).empty())
            file.Printf("%8s\n", name.c_str());
    }
    file.Write("\n\n");
}

// A name kept in an exclude list: not "NOTHING", and the 8-character name
// of a used device of the list.
bool IsListedDevice(const std::string& name, const CSrcDestDeviceList& devices)
{
    if (name == kNoDevice)
        return false;
    const CSrcDestDeviceDef* device = devices.GetDeviceByTrimmedName(name);
    return device != nullptr && device->inUse != 0;
}

} // namespace

void CVarcEditor::WriteConfigHeader(TextFileWriter& file, const std::string& title)
{
    file.Write("#\n# ");
    file.Write(title);
    file.Write("\n#\n#\n\n[CONFIG_DEFINITION_DATA_START]\n\n");
}

void CVarcEditor::WriteSectionLine(TextFileWriter& file, const std::string& text)
{
    file.Write("\n");
    file.Write(text);
    file.Write("\n\n");
}

void CVarcEditor::WriteMiscDefinitions(TextFileWriter& file) const
{
    file.Write("[VARC_MISC_DEFINITIONS_START]\n"
               "# This section tracks misc data used by VARC to help manage panels\n"
               "# This Section is completely ignored by jr4/zebconfig applications\n"
               "#\n");
    file.Printf("CUSTOM_STATUS_SRC:    @%s\n", customStatusSource != 0 ? "TRUE" : "FALSE");
    // This line has to stay the last of the section, because ReadMiscDefinitions stops reading at
    // it.
    file.Printf("CUSTOM_STATUS_DEST:   @%s\n", customStatusDestination != 0 ? "TRUE" : "FALSE");
    file.Write("\n");
}

void CVarcEditor::ReadMiscDefinitions(CConfParse& parse)
{
    CPanelLineReader reader(parse);
    std::string line;
    while (reader.NextLine(line))
    {
        std::string label;
        std::string value;
        CPanelLineReader::SplitLabelLine(line, label, value);
        // Only the exact text "TRUE" sets a flag; an empty or differently spelt value counts as 0.
        const int flag = value == "TRUE" ? 1 : 0;
        if (label == "CUSTOM_STATUS_SRC")
        {
            customStatusSource = flag;
            // The toggle state runs opposite to the flag: flag 1 gives state 0, flag 0 gives state
            // 2.
            standardButtons.SetSourceStatusToggle(flag == 1 ? 0 : 2);
        }
        else if (label == "CUSTOM_STATUS_DEST")
        {
            customStatusDestination = flag;
            standardButtons.SetDestStatusToggle(flag == 1 ? 0 : 2);
            // The destination label ends the section, so the lines after it stay unread in the
            // parse for whoever reads next.
            return;
        }
        else
        {
            // The whole line is passed on, not the split label and value; this is reached only for
            // lines ahead of the destination label.
            ReadOtherMiscLine(line);
        }
    }
}

void CVarcEditor::WriteTemplateAssignment(TextFileWriter& file) const
{
    // Without a template the whole section is left out, header and comments included.
    if (templatePanelName.empty())
        return;
    file.Write("# This section defines a panel that is designated as a template\n"
               "# or a 'parent' panel because it inherits some or all of the characteristics\n"
               "# of that panel.  Although this information is not part of what will be sent\n"
               "# to the panel, it is kept here for Varc's use.\n");
    file.Printf("%s\n%s\n\n\n", kTemplateHeader, templatePanelName.c_str());
}

// The result tells whether the header was this section's, not whether a template was found: 0
// leaves the parse untouched, 1 means the section was handled.
int CVarcEditor::ReadTemplateAssignment(CConfParse& parse, const std::string& header)
{
    if (header != kTemplateHeader)
        return 0;
    CPanelLineReader reader(parse);
    IEditorStore* store = TheEditorStore();
    std::vector<std::string> fields;
    while (reader.NextFields(fields))
    {
        for (const std::string& name : fields)
        {
            // The first field that names a device in the store wins. With no store open the rows
            // are still read through, but the template name stays as it was.
            if (store != nullptr && store->HasDevice(name))
            {
                SetTemplateName(name);
                return 1;
            }
        }
    }
    return 1;
}

void CVarcEditor::WriteSourceExcludeSection(TextFileWriter& file) const
{
    WriteExcludeSection(file, "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]", sourceExcludes);
}

void CVarcEditor::WriteDestExcludeSection(TextFileWriter& file) const
{
    WriteExcludeSection(file, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]", destExcludes);
}

void CVarcEditor::ReadSourceExcludeSection(CConfParse& parse, const CGlobalSrcDstEdit* journal,
                                           const CSrcDestDeviceList& sources)
{
    ReadExcludeSection(parse, journal, sources, true);
}

void CVarcEditor::ReadDestExcludeSection(CConfParse& parse, const CGlobalSrcDstEdit* journal,
                                         const CSrcDestDeviceList& destinations)
{
    ReadExcludeSection(parse, journal, destinations, false);
}

// Both exclude lists are read here, with the flag choosing the list, the journal method and the
// place text. Each field passes through the journal's renames first and is then checked against
// the device list, so a device renamed since the text was written is looked up under its new name.
void CVarcEditor::ReadExcludeSection(CConfParse& parse, const CGlobalSrcDstEdit* journal,
                                     const CSrcDestDeviceList& devices, bool sources)
{
    std::vector<std::string>& rows = sources ? sourceExcludes : destExcludes;
    // The rows are blanked but not removed, as the size of the list is the limit for the rows
    // stored below.
    std::fill(rows.begin(), rows.end(), std::string());
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    size_t row = 0;
    while (reader.NextFields(fields))
    {
        for (std::string name : fields)
        {
            if (journal != nullptr)
            {
                // Places count from 1, so the first field read is reported as "row 1".
                const std::string place = Format(
                    sources ? "Source Devices to Exclude row %zu" : "Destination Devices to Exclude row %zu", row + 1);
                const std::string renamed =
                    sources ? journal->ApplySourceEdits(name, place) : journal->ApplyDestinationEdits(name, place);
                // Only a source rename updates the device description; destination renames change
                // just the row.
                if (sources && renamed != name && CVarcApp::Instance() != nullptr)
                    CVarcApp::Instance()->UpdateDeviceDescription(deviceName, kDescriptionFlag, kDescriptionReason);
                name = renamed;
            }
            // A rejected name still uses up its row: "A", "NOTHING", "B" fill rows 0 and 2 and
            // leave row 1 blank. Fields beyond the last row are still run through the journal but
            // not stored.
            if (row < rows.size())
                rows[row] = IsListedDevice(name, devices) ? name : std::string();
            ++row;
        }
    }
    ShowExcludeLists();
}

void CVarcEditor::ShowExcludeLists() const
{
    // An editor without a view has no host, and its lists are then read without being shown.
    if (host_ == nullptr)
        return;
    host_->ShowExcludeList(0, sourceExcludes);
    host_->ShowExcludeList(1, destExcludes);
}

void CVarcEditor::WriteKeypadOrientationSection(TextFileWriter& file, const std::string& text)
{
    file.Write("[PANEL_KEYPAD_ORIENTATION_DEF]\n#\n# Panel  \n# Orientation    \n# ------------  \n");
    file.Printf("%s\n\n\n", text.c_str());
}

// Takes the first field of the first row that has one. Returns 1 when a value was stored, 2 when
// the reader reached its end without one, and 0 when the rows stopped for another reason; in the
// last two cases the old orientation stays.
int CVarcEditor::ReadKeypadOrientationValue(CConfParse& parse)
{
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    while (reader.NextFields(fields))
    {
        if (!fields.empty())
        {
            keypadOrientation = fields.front();
            return 1;
        }
    }
    return reader.ReachedEnd() ? 2 : 0;
}

void CVarcEditor::SetTemplateName(const std::string& name)
{
    // The name is held twice, here for writing the section and in the standard buttons as text, so
    // changes should go through this method to keep the two equal.
    templatePanelName = name;
    standardButtons.SetTemplateText(name);
}

// The button gets state 2 while each level maps to itself or to -1, and state 0 from the first
// level that maps elsewhere. A map starting 0, -1, 2 still passes at these entries, while 1 at
// level 0 ends the check at once.
int CVarcEditor::UpdateLogicalPhysicalButton()
{
    for (int level = 0; level < kLevelCount; ++level)
    {
        const int entry = levelMap[static_cast<size_t>(level)];
        if (entry != level && entry != -1)
        {
            standardButtons.SetLogicalPhysicalState(0);
            return 0;
        }
    }
    standardButtons.SetLogicalPhysicalState(2);
    return 1;
}
