/*
 * Writes the unit's lines as panel text and reads them back. A device's position in its section is
 * its GPIO line number, so the writer puts placeholders in gaps and the reader keeps empty names
 * for devices it cannot resolve. Reading goes through the base parse, which hands sections to
 * ReadSection; the names and revert values gather in three vectors, and FillLines moves them into
 * lines_ once the parse has returned. The revert flags travel as one extra line at the end of the
 * destination section.
 */
#include "CZebGPIOEditor.h"

#include "CConfParse.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "Format.h"
#include "TextFileWriter.h"
#include "ZebDeviceLine.h"
#include "ZebText.h"

#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace
{
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor32edittemp.txt";
constexpr const char* kRevertName = "*REVERT*";
constexpr int kBlankColumns = 16;
constexpr int kBlankOutputColumns = 14;
constexpr std::size_t kLinesKept = 36;
} // namespace

void CZebGPIOEditor::WriteConfigText(TextFileWriter& text, const std::string& name)
{
    deviceName = name;
    WriteFileBanner(text);
    WriteFlashVersionOfStoredDevice(text, name);
    WriteMiscDefinitions(text);
    WriteLogicalToPhysicalSection(text);
    WriteDeviceSection(text, false);
    WriteDeviceSection(text, true);
    ZebText::Line(text, ZebText::kKeyFunctionHeader);
    ZebText::Line(text, "# Button Num, Group Num, Function Num, src/dest assignment");
    ZebText::Line(text, "# ----  ,----, ------");
    // The key lines are the same for every device: key 0 gives "000,   1,   0,   1" and key 15
    // gives "015,   1,  15,  16", the last value being the line number counted from 1.
    for (int key = 0; key < ZebGpioLines::kLines; ++key)
        ZebText::Line(text, Format("%03d,%4d,%4d,%4d", key, 1, key, key + 1));
    ZebText::EmptyLines(text, 2);
    WriteEndOfFile(text);
}

int CZebGPIOEditor::WriteConfigFile(const std::string& path, const std::string& name)
{
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

// Line r of a section is GPIO line r, up to the last line with a known
// device; the destinations end with the revert flags. The custom-status
// lists are switched off: the unit has none.
void CZebGPIOEditor::WriteDeviceSection(TextFileWriter& text, bool destinations)
{
    WriteDeviceSectionHead(text, destinations);
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    auto nameOf = [this, destinations](int line)
    {
        return destinations ? lines_.At(line).destination : lines_.At(line).source;
    };
    // Index 0 stays unused so that the vector can be indexed by line number; -1 marks a line
    // without a known device.
    std::vector<int> keys(ZebGpioLines::kLines + 1, -1);
    int last = 0;
    for (int line = 1; line <= ZebGpioLines::kLines; ++line)
    {
        keys[static_cast<std::size_t>(line)] = KeyOfName(nameOf(line), list);
        last = keys[static_cast<std::size_t>(line)] != -1 ? line : last;
    }
    for (int line = 1; line <= last; ++line)
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByKey(keys[static_cast<std::size_t>(line)]);
        ZebText::Line(text, device != nullptr ? ZebDeviceLine::KeyLine(*device) : ZebDeviceLine::EmptySlotLine());
    }
    // A section without devices still gets one blank line; for destinations the first eight
    // characters of the blank line are replaced by a prefix with further columns.
    if (last == 0)
        ZebText::Line(text, destinations ? "        ,    ,  " + ZebDeviceLine::BlankLine(kBlankOutputColumns).substr(8)
                                         : ZebDeviceLine::BlankLine(kBlankColumns));
    if (destinations)
    {
        std::string revert = std::string(kRevertName) + ",RVRT";
        // Covers every line, not just those up to last, so a flag set on a line without a device
        // is kept as well.
        for (int line = 1; line <= ZebGpioLines::kLines; ++line)
            revert += Format(",%4d", lines_.At(line).revert ? 1 : 0);
        ZebText::Line(text, revert);
    }
    (destinations ? customStatusDestination : customStatusSource) = 0;
    WriteCustomStatusList(text, destinations);
    ZebText::EmptyLines(text, 1);
}

int CZebGPIOEditor::ParseConfigSections(CConfParse& parse)
{
    // Must happen before the base parse, since ReadDeviceSection only appends: leftovers of an
    // earlier text would push the new names to later lines.
    sourcesRead_.clear();
    destinationsRead_.clear();
    revertsRead_.clear();
    const int result = CZebKeyPictureEditor::ParseConfigSections(parse);
    FillLines();
    return result;
}

// The key-function section is absent although WriteConfigText writes it: its lines are fixed and
// carry nothing the device sections lack.
bool CZebGPIOEditor::KnowsSection(const std::string& header) const
{
    static const std::unordered_set<std::string> kKnown = {
        "[FLASH_VERSION_DATA_START]",
        "[VARC_MISC_DEFINITIONS_START]",
        ZebText::kSourceHeader,
        ZebText::kOutputHeader,
        "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
    };
    return kKnown.contains(header);
}

void CZebGPIOEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    if (header == ZebText::kSourceHeader)
        ReadDeviceSection(parse, false);
    else if (header == ZebText::kOutputHeader)
        ReadDeviceSection(parse, true);
    else
        CKorEditor::ReadSection(header, parse);
}

// Names the installation does not have (or the journal removed) keep their
// line, empty; the revert line carries one value per GPIO line.
void CZebGPIOEditor::ReadDeviceSection(CConfParse& parse, bool destinations)
{
    std::vector<std::string>& names = destinations ? destinationsRead_ : sourcesRead_;
    const CSrcDestDeviceList& devices = destinations ? Model().Destinations() : Model().Sources();
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 2)
            continue;
        if (fields[0] == "STAT")
            return;
        // Tested before the name handling, or the revert line would be taken for a device and use
        // up a line.
        if (destinations && fields[0] == kRevertName)
        {
            for (std::size_t field = 1; field < fields.size(); ++field)
            {
                if (fields[field] != "RVRT")
                    revertsRead_.push_back(std::atoi(fields[field].c_str()));
            }
            continue;
        }
        // Done before the limit is tested, so a renamed source beyond the lines kept still marks
        // the description for update.
        const std::string name = EditedName(fields[0], destinations);
        const bool known = NamesDevice(name, devices);
        if (names.size() >= kLinesKept)
            continue;
        // The size before push_back is the line's index from 0; calling this after the push would
        // report the device one line too low.
        KeepRemovedLine(destinations, static_cast<int>(names.size()), fields[0], name);
        names.push_back(known ? name : "");
    }
}

std::string CZebGPIOEditor::LinePlace(bool, int line) const
{
    // The index counts from 0 and the grid from 1, so index 2 reads "GPIO 3"; both columns share
    // the numbering, hence the unused flag.
    return Format("GPIO %d", line + 1);
}

void CZebGPIOEditor::FillLines()
{
    // A line beyond the end of a vector becomes empty or unreverted, and names past the last GPIO
    // line are dropped here. Only the value 1 sets the flag; a 2 counts as off.
    lines_.Clear();
    for (int line = 1; line <= ZebGpioLines::kLines; ++line)
    {
        const auto index = static_cast<std::size_t>(line - 1);
        lines_.SetSource(line, index < sourcesRead_.size() ? sourcesRead_[index] : "");
        lines_.SetDestination(line, index < destinationsRead_.size() ? destinationsRead_[index] : "");
        lines_.SetRevert(line, index < revertsRead_.size() && revertsRead_[index] == 1);
    }
    ShowLines();
}
