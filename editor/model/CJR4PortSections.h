#pragma once

class CBufferMgr;
class CJR4Editor;

// [ALTERNATE_JR4_PORT] and [EXPANDER_CNTRL_LIST] of the controller text;
// the expander table is the application's, shared by every model.
class CJR4PortSections
{
public:
    static void WriteAlternatePorts(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteExpanders(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadAlternatePorts(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadExpanders(CJR4Editor& model, CBufferMgr& buffer);
};
