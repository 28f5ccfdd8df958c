#pragma once

class CBufferMgr;
class CJR4Editor;

// [SRC_CUSTOM_STATUS] and [DST_CUSTOM_STATUS] of the controller text.
class CJR4CustomStatusSections
{
public:
    // Drops the entries of devices that are gone first.
    static void WriteSourceCustomStatus(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestCustomStatus(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadSourceCustomStatus(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestCustomStatus(CJR4Editor& model, CBufferMgr& buffer);
    // kind 0: sources, 1: destinations.
    static void ReadCustomStatus(CJR4Editor& model, CBufferMgr& buffer, int kind);
};
