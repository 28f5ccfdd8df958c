#pragma once

class CBufferMgr;
class CJR4Editor;

// [SRC_DEVICE_LINK_LIST] and [DEST_DEVICE_LINK_LIST] of the controller text.
class CJR4LinkSections
{
public:
    static void WriteSourceLinks(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestLinks(CJR4Editor& model, CBufferMgr& buffer);

    // Each reader ends with the link check of its side: a link stays only
    // when both of its lines were read.
    static void ReadSourceLinks(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestLinks(CJR4Editor& model, CBufferMgr& buffer);

private:
    static void ReadLinks(CJR4Editor& model, CBufferMgr& buffer, bool sources);
};
