/*
 * Writes and reads the category names and the devices that belong to each category. One names
 * table serves both sides, while members are kept in separate source and destination lists.
 * Reading members also updates the devices, which carry the id and name of their category
 * themselves. The names and the devices therefore have to be in the model before the members are
 * read.
 */
#include "CJR4CategorySections.h"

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

void CJR4CategorySections::WriteCategoryNames(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Category names list Table Definition");
    Line::Line(buffer, "[CATEGORY_NAMES_TABLE]");
    Line::Line(buffer, "#Src Cat ID  Dest Cat ID     NAME  ");
    Line::Line(buffer, "#----------  -----------     --------");
    for (const CategoryName& category : model.Categories().Records())
    {
        std::string name = category.name;
        CConfNameFormatter().Quote(name);
        // One record carries an id for each side, so a category takes a single line here, where
        // bins have a table per side.
        Line::Line(buffer, Format("%3d, %3d, %8s", category.sourceId, category.destinationId, name.c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4CategorySections::WriteSourceCategoryMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    CJR4MembershipSections::Write(buffer, "# Category Source Mappings", "[SRC_CATEGORY_EXTENSION]",
                                  "# Tag     Cat ID   Src ID's................", model.SourceCategoryMembers());
}

void CJR4CategorySections::WriteDestCategoryMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    CJR4MembershipSections::Write(buffer, "# Category Destinations Mappings", "[DST_CATEGORY_EXTENSION]",
                                  "# Tag     Cat ID   Dst ID's................", model.DestCategoryMembers());
}

void CJR4CategorySections::ReadCategoryNames(CJR4Editor& model, CBufferMgr& buffer)
{
    Reader reader(buffer);
    int number = 1;
    std::string fields[3];
    while (reader.NextRecord(fields, 3))
    {
        reader.SkipRestOfLine();
        // The name is the third field of the line but goes in ahead of the two ids. The running
        // number counts records from 1 and is not taken from the text.
        CategoryName category{number++, fields[2], Reader::ParseInt(fields[0], -1), Reader::ParseInt(fields[1], -1)};
        model.AddCategory(category);
    }
}

void CJR4CategorySections::ReadSourceCategoryMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadMembers(model, buffer, true);
}

void CJR4CategorySections::ReadDestCategoryMembers(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadMembers(model, buffer, false);
}

void CJR4CategorySections::ReadMembers(CJR4Editor& model, CBufferMgr& buffer, bool sources)
{
    CMembershipList& members = sources ? model.SourceCategoryMembers() : model.DestCategoryMembers();
    CSrcDestDeviceList& devices = sources ? model.Sources() : model.Destinations();
    // Only the membership list is emptied. Devices that the section does not mention keep the
    // category they had.
    members.Clear();
    CJR4MembershipSections::Read(buffer,
                                 [&](int id, int key)
                                 {
                                     CategoryName category;
                                     // Both sides ask the same look-up, as there is only one table
                                     // of categories.
                                     const bool known = model.GetCategoryName(id, category) != 0;
                                     // A full category takes no further member: the key is dropped whole.
                                     if (known && !members.AddMember(id, key))
                                     {
                                         // Leaving here also keeps the device as it was, so it
                                         // does not claim a category whose list refused it.
                                         return;
                                     }
                                     CSrcDestDeviceDef device;
                                     // The key has no device to update. A membership added just
                                     // above stays in the list all the same.
                                     if (devices.GetDeviceCopy(key, device) == 0)
                                     {
                                         return;
                                     }
                                     // An unknown category clears the device's own: if id 7 has no
                                     // name record, a device listed under 7 gets -1 and an empty
                                     // name, and no member is added.
                                     device.optionD = known ? id : -1;
                                     device.category = known ? category.name : std::string();
                                     // The changes were made to a copy and take effect only once
                                     // it is stored back under its key.
                                     devices.SetDeviceByKey(key, device);
                                 });
}
