/*
 * Writes the links between devices of one side as tagged lines and reads them back. Sources and
 * destinations share WriteLinks and ReadLinks, where a flag picks the map, the device list or the
 * wording. Reading needs the devices of that side in the list first, since lines are resolved by
 * device key; it fills both the link map and the link fields of the master device. The link check
 * waits for the whole section, because the partner's line may come later.
 */
#include "CJR4LinkSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <cstdlib>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr size_t kMaxFields = 30;
constexpr size_t kLinkFields = 5;

void WriteLinks(CBufferMgr& buffer, const CDeviceLinkMap& map, bool sources)
{
    Line::Rule(buffer, Line::kLongRule);
    Line::Line(buffer, sources ? "# Dev Link Source Mappings" : "# Dev Link Dest Mappings");
    Line::Line(buffer, sources ? "[SRC_DEVICE_LINK_LIST]" : "[DEST_DEVICE_LINK_LIST]");
    Line::Line(buffer, "#" + std::string(52, ' '));
    Line::Line(buffer, sources ? "# Tag     Master Name  Master ID  LinkTo Name LinkTo ID"
                               : "# Tag     Name   ID  LinkTo Name LinkTo ID");
    Line::Line(buffer, sources ? "# ------  -----------  ---------  ----------- ---------"
                               : "# ------  ----   --  ----------- ---------");
    map.ForEach(
        [&buffer](const DeviceLinkRecord& link)
        {
            // ReadLinks takes no other tags, and the choice below would print them as "S".
            if (link.tag != DeviceLinkRecord::kTagP && link.tag != DeviceLinkRecord::kTagS)
            {
                return;
            }
            // The width lies inside the quotes: CAM1 with id 3 linked to VTR2 with id 7 gives P, "
            // CAM1", 3, "    VTR2", 7.
            Line::Line(buffer, Format("%s, \"%8s\", %d, \"%8s\", %d", link.tag == DeviceLinkRecord::kTagP ? "P" : "S",
                                      link.masterName.c_str(), link.masterId, link.linkToName.c_str(), link.linkToId));
        });
    Line::EmptyLines(buffer);
}

void ClearLinkFields(CSrcDestDeviceDef& device)
{
    device.linkText.clear();
    device.linkA = -1;
    device.linkB = -1;
}
} // namespace

void CJR4LinkSections::WriteSourceLinks(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteLinks(buffer, model.SourceLinks(), true);
}

void CJR4LinkSections::WriteDestLinks(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteLinks(buffer, model.DestLinks(), false);
}

void CJR4LinkSections::ReadSourceLinks(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadLinks(model, buffer, true);
    model.CheckLinks(CJR4Editor::kSourceCode);
}

void CJR4LinkSections::ReadDestLinks(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadLinks(model, buffer, false);
    model.CheckLinks(CJR4Editor::kDestCode);
}

void CJR4LinkSections::ReadLinks(CJR4Editor& model, CBufferMgr& buffer, bool sources)
{
    CDeviceLinkMap& map = sources ? model.SourceLinks() : model.DestLinks();
    CSrcDestDeviceList& devices = sources ? model.Sources() : model.Destinations();
    map.Clear();
    Reader reader(buffer);
    while (reader.NextDataLine())
    {
        const std::vector<std::string> fields = Reader::SplitAtCommas(reader.RestOfLine(), kMaxFields);
        // The tag must stand at the very start of the line, as fields are not trimmed. Empty
        // fields are not counted, but the written quotes keep a blank name in its place.
        if (fields.size() < kLinkFields || (fields[0] != "P" && fields[0] != "S"))
        {
            continue;
        }
        DeviceLinkRecord link;
        link.masterId = std::atoi(fields[2].c_str());
        CSrcDestDeviceDef master;
        // master is a copy; SetDeviceByKey below stores it back in either case, else the cleared
        // or new link fields would be lost.
        if (devices.GetDeviceCopy(link.masterId, master) == 0)
        {
            continue;
        }
        link.tag = fields[0] == "P" ? DeviceLinkRecord::kTagP : DeviceLinkRecord::kTagS;
        link.masterName = master.longName;
        link.linkToName = fields[3];
        CConfNameFormatter().Unquote(link.linkToName);
        link.linkToId = std::atoi(fields[4].c_str());
        const CSrcDestDeviceDef* linked = devices.GetDeviceByKey(link.linkToId);
        // A link to itself or to an unknown key stays out of the map and wipes the link fields of
        // the master. A good one takes its names from the device list, so the ids decide, not the
        // names in the text.
        if (link.linkToId == link.masterId || linked == nullptr)
        {
            ClearLinkFields(master);
        }
        else
        {
            link.linkToName = linked->longName;
            master.linkText = link.linkToName;
            master.linkA = link.linkToId;
            master.linkB = link.tag;
            map.Set(link);
        }
        devices.SetDeviceByKey(link.masterId, master);
    }
}
