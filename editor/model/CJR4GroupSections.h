#pragma once

class CBufferMgr;
class CJR4Editor;

// [GROUP_NAMES_TABLE] and [GROUP_NAMES4_TABLE] of the controller text.
class CJR4GroupSections
{
public:
    static void WriteGroupNames(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteGroupNames4(CJR4Editor& model, CBufferMgr& buffer);
    // 0 at the next header, 2 at the end of the data.
    static int ReadGroupNames(CJR4Editor& model, CBufferMgr& buffer);
    static int ReadGroupNames4(CJR4Editor& model, CBufferMgr& buffer);

private:
    static void WriteTable(CJR4Editor& model, CBufferMgr& buffer, int table);
    static int ReadTable(CJR4Editor& model, CBufferMgr& buffer, int table);
};
