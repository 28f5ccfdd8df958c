/*
 * Writes the member keys of each record, broken over several lines, and reads them back through a
 * callback. Read keeps the id of the last accepted "NEW" line and applies it to the "CONT" lines
 * after it, so the order of lines matters.
 */
#include "CJR4MembershipSections.h"

#include "CBufferMgr.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "CMembershipList.h"
#include "Format.h"

#include <cstdlib>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr size_t kMaxFields = 30;
} // namespace

void CJR4MembershipSections::Write(CBufferMgr& buffer, const char* title, const char* header, const char* tags,
                                   const CMembershipList& list)
{
    Line::Rule(buffer, Line::kLongRule);
    Line::Line(buffer, title);
    Line::Line(buffer, header);
    Line::Line(buffer, "#" + std::string(52, ' '));
    Line::Line(buffer, tags);
    Line::Line(buffer, "# ------ -------- -------------------------");
    for (const MembershipRecord& record : list.Records())
    {
        std::string text = Format("NEW, %d", record.id);
        for (size_t i = 0; i < record.members.size(); ++i)
        {
            // The break comes only when a further key follows, so no empty "CONT" line arises: 23
            // keys give lines of 10, 10 and 3, while 20 give two lines.
            if (i > 0 && i % kKeysPerLine == 0)
            {
                Line::Line(buffer, text);
                text = "CONT";
            }
            text += Format(", %d", record.members[i]);
        }
        Line::Line(buffer, text);
    }
    Line::EmptyLines(buffer);
}

void CJR4MembershipSections::Read(CBufferMgr& buffer, const std::function<void(int id, int key)>& onMember)
{
    Reader reader(buffer);
    bool haveId = false;
    int id = 0;
    while (reader.NextDataLine())
    {
        const std::vector<std::string> fields = Reader::SplitAtCommas(reader.RestOfLine(), kMaxFields);
        size_t firstKey = 0;
        // A "NEW" line needs at least one key: "NEW, 7", written for a record without members, is
        // passed over.
        if (fields.size() >= 3 && fields[0] == "NEW")
        {
            haveId = true;
            id = std::atoi(fields[1].c_str());
            firstKey = 2;
        }
        else if (fields.size() >= 2 && fields[0] == "CONT" && haveId)
        {
            firstKey = 1;
        }
        else
        {
            continue;
        }
        for (size_t i = firstKey; i < fields.size(); ++i)
        {
            // After "NEW, 4, 11" the line "CONT, 12" calls onMember(4, 12); atoi skips the blank
            // after the comma.
            onMember(id, std::atoi(fields[i].c_str()));
        }
    }
}
