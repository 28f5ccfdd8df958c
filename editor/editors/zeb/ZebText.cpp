/*
 * Writes newline-ended lines and fixed comment headings to a panel text, and builds the messages
 * for refused assignments. The messages are returned as strings, so showing them is left to the
 * caller.
 */
#include "ZebText.h"

#include "Format.h"
#include "TextFileWriter.h"

void ZebText::Line(TextFileWriter& text, std::string_view line)
{
    // The line end is added here, so callers pass the line without one.
    text.Write(line);
    text.Write("\n");
}

void ZebText::EmptyLines(TextFileWriter& text, int count)
{
    // A count of zero or less writes nothing.
    for (int line = 0; line < count; ++line)
    {
        text.Write("\n");
    }
}

void ZebText::DeviceComments(TextFileWriter& text)
{
    Line(text, "# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS");
    // The ruler follows the heading directly; it is a separate method so that it can also be
    // written alone.
    LevelRuler(text);
}

void ZebText::LevelRuler(TextFileWriter& text)
{
    Line(text, "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16");
    Line(text, "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----");
}

std::string ZebText::RefusedKeypadGroup(const std::string& name)
{
    return Format("%s has no group the panel text can name, and a keypad key carries only such a group.\n",
                  name.c_str());
}

std::string ZebText::RefusedKeypadKey(const std::string& name)
{
    return Format("%s is not put on the keypad key: the panel text names no group for this key, and a keypad key "
                  "carries only such a group.\n",
                  name.c_str());
}

std::string ZebText::RefusedDefaultDestination(const std::string& name)
{
    // The message names the device four times, so the pointer is passed once for each %s; the two
    // counts must stay equal.
    const char* n = name.c_str();
    return Format("Cannot assign device \"%s\" to default destination because there are \ndestinations assigned to "
                  "buttons but this device is not among them.\n\nEither assign \"%s\" to a button (%s becomes the "
                  "default destination) or \nremove all destination assignments from the buttons (%s becomes the "
                  "dedicated destination)",
                  n, n, n, n);
}
