/*
 * Carries the default attribute colours between the model and one text section. The writer puts
 * out a version line and then a line for each colour whose id is not negative. The reader refills
 * the model with the factory colours first and then lays the records over them one by one, telling
 * the version line from a colour by its first field.
 */
#include "CJR4ColourSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;
} // namespace

void CJR4ColourSections::WriteDefaultColours(CJR4Editor& model, CBufferMgr& buffer)
{
    const std::string commentLine = "#" + std::string(52, ' ');
    Line::Rule(buffer);
    Line::Line(buffer, "# Default Attributes Color Table");
    Line::Line(buffer, "[QJ32_DEF_ATTRB_COLORS]");
    Line::Line(buffer, commentLine);
    Line::Line(buffer, "# VERSION ");
    Line::Line(buffer, "# ---------");
    Line::Line(buffer, Format("%8s, %d, %s, %s", "VERSION ", model.GetDefaultColourVersion(), "", ""));
    Line::Line(buffer, commentLine);
    Line::Line(buffer, "# ID                     NAME                        Color ON    Color OFF");
    Line::Line(buffer, "# ------ ----------------------------------------   ----------  ------------");
    for (const CCfgColorAttrb& colour : model.DefaultColours())
    {
        if (colour.id < 0)
        {
            continue;
        }
        std::string name = colour.name;
        // Quotes a copy, so the model keeps the plain name; ReadDefaultColours takes the quotes
        // off again.
        CConfNameFormatter().Quote(name);
        Line::Line(buffer, Format("%3d, %8s, %3d, %3d", colour.id, name.c_str(), colour.colourOn, colour.colourOff));
    }
    Line::EmptyLines(buffer);
}

void CJR4ColourSections::ReadDefaultColours(CJR4Editor& model, CBufferMgr& buffer)
{
    model.FillDefaultColours();
    Reader reader(buffer);
    std::string fields[4];
    while (reader.NextRecord(fields, 3))
    {
        reader.Field(fields[3]);
        reader.SkipRestOfLine();
        // The writer puts a blank behind the word VERSION, so the field is trimmed before the
        // comparison.
        if (Reader::TrimRight(fields[0]) == "VERSION")
        {
            model.SetDefaultColourVersion(Reader::ParseInt(fields[1], 0));
            continue;
        }
        std::string name = fields[1];
        CConfNameFormatter().Unquote(name);
        // For an id the factory table already filled, SetDefaultColour takes over just the on and
        // off numbers and keeps the factory name.
        model.SetDefaultColour(CCfgColorAttrb(Reader::ParseInt(fields[0], -1), Reader::TrimRight(name),
                                              Reader::ParseInt(fields[2], -1), Reader::ParseInt(fields[3], -1)));
    }
}
