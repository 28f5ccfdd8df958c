/*
 * Writes the alias and description of devices as rows led by the device key, and puts rows read
 * back onto devices already in the list. Reading adds no device and clears none beforehand: a row
 * with an unknown key is passed over, and a device without a row keeps the texts it has.
 */
#include "CJR4NameExtensionSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"
#include "SeparatedFieldText.h"

#include <cstdio>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr int kKeyFieldSize = 121;

std::string Quoted(std::string text)
{
    // Quote changes its argument, so it works on this copy and the device stays as it is.
    CConfNameFormatter().Quote(text);
    return text;
}

std::string Unquoted(std::string text)
{
    CConfNameFormatter().Unquote(text);
    return text;
}
} // namespace

void CJR4NameExtensionSections::WriteSourceNameExtensions(CJR4Editor& model, CBufferMgr& buffer)
{
    Write(buffer, model.Sources(), true);
}

void CJR4NameExtensionSections::WriteDestNameExtensions(CJR4Editor& model, CBufferMgr& buffer)
{
    Write(buffer, model.Destinations(), false);
}

void CJR4NameExtensionSections::Write(CBufferMgr& buffer, const CSrcDestDeviceList& list, bool sources)
{
    Line::Rule(buffer, Line::kLongRule);
    Line::Line(buffer, sources ? "# Extended Source Name Table" : "# Extended Destination Name Table");
    Line::Line(buffer, sources ? "[SRC_NAME_EXTENSION]" : "[DST_NAME_EXTENSION]");
    Line::Line(buffer, "#" + std::string(52, ' '));
    Line::Line(buffer, "# INDEX                             ALIAS                                                      "
                       "DESCRIPTION");
    Line::Line(buffer, "# ------  --------------------------------------------------------      "
                       "-----------------------------------------------------");
    // The walk starts before the first slot with -1 and ends at a negative result; rows come in
    // slot order but carry the device's key.
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceAt(slot);
        if (device.extraText.empty() && device.description.empty())
        {
            continue;
        }
        // The quotes are added before the widths apply, so the padding falls outside them and is
        // not part of the text.
        Line::Line(buffer, Format("   %d ,  %8s ,    %4s", device.key, Quoted(device.extraText).c_str(),
                                  Quoted(device.description).c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4NameExtensionSections::ReadSourceNameExtensions(CJR4Editor& model, CBufferMgr& buffer)
{
    Read(buffer, model.Sources());
}

void CJR4NameExtensionSections::ReadDestNameExtensions(CJR4Editor& model, CBufferMgr& buffer)
{
    Read(buffer, model.Destinations());
}

void CJR4NameExtensionSections::Read(CBufferMgr& buffer, CSrcDestDeviceList& list)
{
    Reader reader(buffer);
    int key = 0;
    while (reader.NextDataLine())
    {
        char keyField[kKeyFieldSize];
        int code = reader.FieldToBuffer(keyField, kKeyFieldSize);
        std::string texts[2];
        if (code == Reader::kField)
        {
            code = reader.Fields(texts, 2);
        }
        if (code == Reader::kEnd)
        {
            return;
        }
        // A short line is left before its key is parsed, so the key carried on comes from the last
        // line with all three fields; before any such line it is 0.
        if (code == Reader::kLineEnd)
        {
            continue;
        }
        // Further columns must be passed over, or NextDataLine would begin a new line with them.
        reader.SkipRestOfLine();
        // A key that is not a number repeats the key of the line before.
        key = Reader::ParseInt(keyField, key);
        CSrcDestDeviceDef device;
        // The whole record is copied, changed and stored back, which keeps the device's other
        // fields.
        if (list.GetDeviceCopy(key, device) == 0)
        {
            continue;
        }
        device.extraText = Unquoted(texts[0]);
        device.description = Unquoted(texts[1]);
        list.SetDeviceByKey(key, device);
    }
}

// The reader ends a field at a comma, quoted or not.
std::string CJR4NameExtensionSections::Refusal(const std::string& alias, const std::string& description)
{
    using SeparatedFieldText::Commas;
    // The description is looked at only when the long name fits, so one message comes back at a
    // time.
    const std::string refusal = SeparatedFieldText::Refusal("long name", alias, Commas::refused);
    return refusal.empty() ? SeparatedFieldText::Refusal("description", description, Commas::refused) : refusal;
}
