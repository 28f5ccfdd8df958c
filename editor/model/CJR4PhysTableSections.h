#pragma once

#include <string>

class CBufferMgr;
class CJR4Editor;

// [PHYS_SRC_TABLE], [PHYS_DST_TABLE] and [TABLES_VERSION] of the controller
// text: the physical source and destination devices and the change counters
// of their two lists.
class CJR4PhysTableSections
{
public:
    static constexpr int kTieLineMark = 8224;

    static void WritePhysSrcTable(CJR4Editor& model, CBufferMgr& buffer);
    static void WritePhysDstTable(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteTablesVersion(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadPhysSrcTable(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadPhysDstTable(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadTablesVersion(CJR4Editor& model, CBufferMgr& buffer);

private:
    static void ReadDeviceTable(CJR4Editor& model, CBufferMgr& buffer, bool sources);
};
