#pragma once

class CBufferMgr;
class CJR4Editor;

// [QJ32_DEF_ATTRB_COLORS] of the controller text: the default attribute
// colours of the QJ panels.
class CJR4ColourSections
{
public:
    static void WriteDefaultColours(CJR4Editor& model, CBufferMgr& buffer);
    // Starts from the factory colours: a text that lists some attributes
    // keeps the factory values of the others.
    static void ReadDefaultColours(CJR4Editor& model, CBufferMgr& buffer);
};
