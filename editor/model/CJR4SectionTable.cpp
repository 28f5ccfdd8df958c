/*
 * Maps the bracketed section titles of the controller text to the functions that write and read
 * each section. The table is one constant list, so its order is the order a caller walking
 * Sections() sees, while Find looks up a single title through a hash index built from the same
 * list. A new section needs just one row here, since the index picks it up. Returned references
 * and pointers lead into the constant list and stay usable until it is destroyed at program exit.
 */
#include "CJR4SectionTable.h"

#include "CJR4BinSections.h"
#include "CJR4CategorySections.h"
#include "CJR4ColourSections.h"
#include "CJR4CustomStatusSections.h"
#include "CJR4DestTableSections.h"
#include "CJR4GroupSections.h"
#include "CJR4LinkSections.h"
#include "CJR4NameExtensionSections.h"
#include "CJR4PhysTableSections.h"
#include "CJR4PortSections.h"
#include "CJR4RouterSections.h"
#include "CJR4SettingSections.h"
#include "CJR4TieSections.h"

#include <unordered_map>

namespace
{
using Router = CJR4RouterSections;
using Group = CJR4GroupSections;
using Phys = CJR4PhysTableSections;
using Category = CJR4CategorySections;
using Link = CJR4LinkSections;
using Bin = CJR4BinSections;
using Colour = CJR4ColourSections;
using Port = CJR4PortSections;
using Setting = CJR4SettingSections;
using Names = CJR4NameExtensionSections;
using Dest = CJR4DestTableSections;
using Tie = CJR4TieSections;
using Status = CJR4CustomStatusSections;

// A plain two-argument function for the reader column that only forwards; ReadGroupNames4 does the
// same for its table.
void ReadGroupNames(CJR4Editor& model, CBufferMgr& buffer)
{
    Group::ReadGroupNames(model, buffer);
}
void ReadGroupNames4(CJR4Editor& model, CBufferMgr& buffer)
{
    Group::ReadGroupNames4(model, buffer);
}

// A row is title, writer, reader. Keep [ROUTER_TABLE] ahead of [LEVEL_TABLE]: the headings these
// two writers print demand that order. A writer can be null, as in the [TIE_POOL_TABLE] row, so
// code that walks the list to write must test it before the call.
const std::vector<JR4Section> kSections = {
    {"[MX_ROUTER]", Router::WriteMxRouter, Router::ReadMxRouter},
    {"[PL_PARAMS]", Router::WritePlParams, Router::ReadPlParams},
    {"[ROUTER_TABLE]", Router::WriteRouterTable, Router::ReadRouterTable},
    {"[LEVEL_TABLE]", Router::WriteLevelTable, Router::ReadLevelTable},
    {"[GROUP_NAMES_TABLE]", Group::WriteGroupNames, ReadGroupNames},
    {"[GROUP_NAMES4_TABLE]", Group::WriteGroupNames4, ReadGroupNames4},
    {"[PHYS_SRC_TABLE]", Phys::WritePhysSrcTable, Phys::ReadPhysSrcTable},
    {"[PHYS_DST_TABLE]", Phys::WritePhysDstTable, Phys::ReadPhysDstTable},
    {"[CATEGORY_NAMES_TABLE]", Category::WriteCategoryNames, Category::ReadCategoryNames},
    {"[SRC_DEVICE_LINK_LIST]", Link::WriteSourceLinks, Link::ReadSourceLinks},
    {"[DEST_DEVICE_LINK_LIST]", Link::WriteDestLinks, Link::ReadDestLinks},
    {"[SRC_CATEGORY_EXTENSION]", Category::WriteSourceCategoryMembers, Category::ReadSourceCategoryMembers},
    {"[DST_CATEGORY_EXTENSION]", Category::WriteDestCategoryMembers, Category::ReadDestCategoryMembers},
    {"[SRCBIN_NAMES_TABLE]", Bin::WriteSourceBinNames, Bin::ReadSourceBinNames},
    {"[DSTBIN_NAMES_TABLE]", Bin::WriteDestBinNames, Bin::ReadDestBinNames},
    {"[SRC_BIN_EXTENSION]", Bin::WriteSourceBinMembers, Bin::ReadSourceBinMembers},
    {"[DST_BIN_EXTENSION]", Bin::WriteDestBinMembers, Bin::ReadDestBinMembers},
    {"[QJ32_DEF_ATTRB_COLORS]", Colour::WriteDefaultColours, Colour::ReadDefaultColours},
    {"[ALTERNATE_JR4_PORT]", Port::WriteAlternatePorts, Port::ReadAlternatePorts},
    {"[EXPANDER_CNTRL_LIST]", Port::WriteExpanders, Port::ReadExpanders},
    {"[TABLES_VERSION]", Phys::WriteTablesVersion, Phys::ReadTablesVersion},
    {"[SYSLOG_NAME]", Setting::WriteSyslogName, Setting::ReadSyslogName},
    {"[SRC_NAME_EXTENSION]", Names::WriteSourceNameExtensions, Names::ReadSourceNameExtensions},
    {"[DST_NAME_EXTENSION]", Names::WriteDestNameExtensions, Names::ReadDestNameExtensions},
    {"[PHYS_DST_ATTR_TABLE]", Dest::WriteDestAttributes, Dest::ReadDestAttributes},
    {"[SALVO_BUFFERS]", Setting::WriteSalvoBuffers, Setting::ReadSalvoBuffers},
    {"[SERIAL_PORTS]", Setting::WriteSerialPorts, Setting::ReadSerialPorts},
    // One writer puts out the tie parameters and the pool table together.
    {"[TIE_PARAMS]", Tie::WriteTieParamsAndPools, Tie::ReadTieParams},
    {"[TIE_POOL_TABLE]", nullptr, Tie::ReadTiePools},
    {"[TIE_TABLE]", Tie::WriteTieTable, Tie::ReadTieTable},
    {"[DST_TIE_POOL_TABLE]", Dest::WriteDestTiePools, Dest::ReadDestTiePools},
    {"[SRC_CUSTOM_STATUS]", Status::WriteSourceCustomStatus, Status::ReadSourceCustomStatus},
    {"[DST_CUSTOM_STATUS]", Status::WriteDestCustomStatus, Status::ReadDestCustomStatus},
    {"[SNMP_CONF]", Setting::WriteSnmpConf, Setting::ReadSnmpConf},
};
} // namespace

const std::vector<JR4Section>& CJR4SectionTable::Sections()
{
    return kSections;
}

const JR4Section* CJR4SectionTable::Find(const std::string& header)
{
    // Built once, on the first call. That call must come after kSections is initialised, because
    // the index is never rebuilt; a call from another file's static initialiser could otherwise
    // fix it as empty.
    static const std::unordered_map<std::string, const JR4Section*> byHeader = []
    {
        std::unordered_map<std::string, const JR4Section*> map;
        for (const JR4Section& section : kSections)
        {
            // Stores addresses of list elements, which hold because the vector is const and never
            // reallocates. emplace keeps the first entry, so a repeated title would resolve to its
            // earlier row.
            map.emplace(section.header, &section);
        }
        return map;
    }();
    // The match is exact, brackets and case included: "[TIE_TABLE]" is found, while "TIE_TABLE"
    // gives null, which callers must check for.
    const auto found = byHeader.find(header);
    return found == byHeader.end() ? nullptr : found->second;
}
