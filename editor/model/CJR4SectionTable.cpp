#include "CJR4SectionTable.h"

#include "CJR4GroupSections.h"
#include "CJR4PhysTableSections.h"
#include "CJR4RouterSections.h"

#include <unordered_map>

namespace {
using Router = CJR4RouterSections;
using Group = CJR4GroupSections;
using Phys = CJR4PhysTableSections;

void ReadGroupNames(CJR4Editor& model, CBufferMgr& buffer) { Group::ReadGroupNames(model, buffer); }
void ReadGroupNames4(CJR4Editor& model, CBufferMgr& buffer) { Group::ReadGroupNames4(model, buffer); }

// The writer's order. The other sections of the text take their place in
// it: categories, device links, category extensions, bins and bin
// extensions, colours, alternate port and expanders between
// [PHYS_DST_TABLE] and [TABLES_VERSION]; syslog, name extensions,
// destination attributes, salvos, serial ports, tie parameters (whose
// writer also writes [TIE_POOL_TABLE], read by an entry without writer),
// tie table, tie pools of destinations, custom status and SNMP after it.
const std::vector<JR4Section> kSections = {
    {"[MX_ROUTER]", Router::WriteMxRouter, Router::ReadMxRouter},
    {"[PL_PARAMS]", Router::WritePlParams, Router::ReadPlParams},
    {"[ROUTER_TABLE]", Router::WriteRouterTable, Router::ReadRouterTable},
    {"[LEVEL_TABLE]", Router::WriteLevelTable, Router::ReadLevelTable},
    {"[GROUP_NAMES_TABLE]", Group::WriteGroupNames, ReadGroupNames},
    {"[GROUP_NAMES4_TABLE]", Group::WriteGroupNames4, ReadGroupNames4},
    {"[PHYS_SRC_TABLE]", Phys::WritePhysSrcTable, Phys::ReadPhysSrcTable},
    {"[PHYS_DST_TABLE]", Phys::WritePhysDstTable, Phys::ReadPhysDstTable},
    {"[TABLES_VERSION]", Phys::WriteTablesVersion, Phys::ReadTablesVersion},
};
}  // namespace

const std::vector<JR4Section>& CJR4SectionTable::Sections() { return kSections; }

const JR4Section* CJR4SectionTable::Find(const std::string& header) {
    static const std::unordered_map<std::string, const JR4Section*> byHeader = [] {
        std::unordered_map<std::string, const JR4Section*> map;
        for (const JR4Section& section : kSections) {
            map.emplace(section.header, &section);
        }
        return map;
    }();
    const auto found = byHeader.find(header);
    return found == byHeader.end() ? nullptr : found->second;
}
