#pragma once

class CBufferMgr;
class CDestTiePoolTable;
class CJR4Editor;

// [DST_TIE_POOL_TABLE] and [PHYS_DST_ATTR_TABLE] of the controller text.
class CJR4DestTableSections
{
public:
    // Writes each defined pool of a record once; a repeated pool is set to
    // -1 in the model as it is written.
    static void WriteDestTiePools(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestAttributes(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadDestTiePools(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestAttributes(CJR4Editor& model, CBufferMgr& buffer);

private:
    static void ReadTable(CDestTiePoolTable& table, CBufferMgr& buffer);
};
