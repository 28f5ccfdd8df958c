/*
 * Writes and reads the bin names and bin members of the controller text. Source and destination
 * bins take the same path: the public methods pass a flag, and the private ones use it to pick
 * headings and the model's lists. The member tables leave their line format to
 * CJR4MembershipSections. Names have to be read before members, because a member is kept only if
 * the model already knows its bin.
 */
#include "CJR4BinSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4MembershipSections.h"
#include "CJR4TextWriter.h"
#include "Format.h"

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;
} // namespace

void CJR4BinSections::WriteSourceBinNames(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteNames(model, buffer, true);
}

void CJR4BinSections::WriteDestBinNames(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteNames(model, buffer, false);
}

void CJR4BinSections::WriteNames(CJR4Editor& model, CBufferMgr& buffer, bool sources)
{
    Line::Rule(buffer);
    Line::Line(buffer,
               sources ? "# Source Bin names list Table Definition" : "# Destination Bin names list Table Definition");
    Line::Line(buffer, sources ? "[SRCBIN_NAMES_TABLE]" : "[DSTBIN_NAMES_TABLE]");
    Line::Line(buffer, sources ? "#Src Bin ID  NAME  " : "#Dst Bin ID  NAME  ");
    Line::Line(buffer, "#----------  --------");
    for (const BinSrcName& bin : (sources ? model.SourceBins() : model.DestBins()).Records())
    {
        // Quote changes the string it is given, so it works on a copy and the model keeps the bare
        // name.
        std::string name = bin.name;
        CConfNameFormatter().Quote(name);
        // The widths are minimums that pad on the left: id 5 is written as two blanks and 5, and a
        // quoted name longer than eight characters is written whole.
        Line::Line(buffer, Format("%3d, %8s", bin.binId, name.c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4BinSections::WriteSourceBinMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    // The tag and column texts are all that differ between this table and the destination one; the
    // lines come from the membership list itself.
    CJR4MembershipSections::Write(buffer, "# Bin Source Mappings", "[SRC_BIN_EXTENSION]",
                                  "# Tag     Bin ID   Src ID's................", model.SourceBinMembers());
}

void CJR4BinSections::WriteDestBinMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    CJR4MembershipSections::Write(buffer, "# Bin Destinations Mappings", "[DST_BIN_EXTENSION]",
                                  "# Tag     Bin ID   Dst ID's................", model.DestBinMembers());
}

void CJR4BinSections::ReadSourceBinNames(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadNames(model, buffer, true);
}

void CJR4BinSections::ReadDestBinNames(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadNames(model, buffer, false);
}

void CJR4BinSections::ReadNames(CJR4Editor& model, CBufferMgr& buffer, bool sources)
{
    Reader reader(buffer);
    // Records are numbered from 1 in the order read. This number is separate from the bin id,
    // which comes from the text.
    int number = 1;
    std::string fields[2];
    while (reader.NextRecord(fields, 2))
    {
        // Only two fields are wanted; whatever follows the name is skipped so that the next record
        // starts on a line of its own.
        reader.SkipRestOfLine();
        // The line holds the id before the name, the record the name before the id, hence the
        // swapped fields. -1 is the fallback handed to the id parser.
        BinSrcName bin{number++, fields[1], Reader::ParseInt(fields[0], -1)};
        if (sources)
        {
            model.AddSourceBin(bin);
        }
        else
        {
            model.AddDestBin(bin);
        }
    }
}

void CJR4BinSections::ReadSourceBinMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadMembers(model, buffer, true);
}

void CJR4BinSections::ReadDestBinMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadMembers(model, buffer, false);
}

void CJR4BinSections::ReadMembers(CJR4Editor& model, CBufferMgr& buffer, bool sources)
{
    CMembershipList& members = sources ? model.SourceBinMembers() : model.DestBinMembers();
    // The section replaces the members held so far, so the list ends up empty when the section has
    // no records. ReadNames, by contrast, clears nothing and only adds.
    members.Clear();
    CJR4MembershipSections::Read(buffer,
                                 [&](int id, int key)
                                 {
                                     BinSrcName bin;
                                     // The copy in bin is not used further; the look-up serves
                                     // only to tell whether the id belongs to a bin of this side.
                                     const bool known =
                                         (sources ? model.GetSrcBinName(id, bin) : model.GetDstBinName(id, bin)) != 0;
                                     // Members of unknown bins, and members beyond a full bin, are dropped.
                                     if (known)
                                     {
                                         members.AddMember(id, key);
                                     }
                                 });
}
