/*
 * Converts the bin tables between the model and the controller text, one static method per table
 * and direction. The class holds no state: what is read goes into the model, and what is written
 * goes to the buffer.
 */
#pragma once

class CBufferMgr;
class CJR4Editor;

// [SRCBIN_NAMES_TABLE], [DSTBIN_NAMES_TABLE], [SRC_BIN_EXTENSION] and
// [DST_BIN_EXTENSION] of the controller text.
class CJR4BinSections
{
public:
    static void WriteSourceBinNames(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestBinNames(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteSourceBinMembers(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestBinMembers(CJR4Editor& model, CBufferMgr& buffer);

    // Read the names of a side before its members, since members of bins the model does not know
    // are dropped.
    static void ReadSourceBinNames(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestBinNames(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadSourceBinMembers(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestBinMembers(CJR4Editor& model, CBufferMgr& buffer);

private:
    // In the private methods, sources is true for the source side and false for the destination
    // side.
    static void WriteNames(CJR4Editor& model, CBufferMgr& buffer, bool sources);
    static void ReadNames(CJR4Editor& model, CBufferMgr& buffer, bool sources);
    static void ReadMembers(CJR4Editor& model, CBufferMgr& buffer, bool sources);
};
