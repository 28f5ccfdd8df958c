#pragma once

#include <string>
#include <vector>

class CBufferMgr;
class CJR4Editor;

// One section of the controller text: its header, its writer (null for a
// section written by another entry's writer) and its reader (null for a
// section that is only written).
struct JR4Section
{
    const char* header;
    void (*write)(CJR4Editor& model, CBufferMgr& buffer);
    void (*read)(CJR4Editor& model, CBufferMgr& buffer);
};

// The sections of the controller text in the order the writer puts them;
// the reader finds a section's reader by its header.
class CJR4SectionTable
{
public:
    // The line after the last section; the reader stops there.
    static constexpr const char* kEndHeader = "[JR4_END]";

    static const std::vector<JR4Section>& Sections();
    // Null for a header that is not a section of the text.
    static const JR4Section* Find(const std::string& header);
};
