#pragma once

#include "DevInfo.h"

#include <string>
#include <vector>

class TextFileWriter;

// The device-description list "devDescList.txt": one [DEVICE_DESC_LIST]
// section with a line per described device (quoted name, quoted
// description, model, area, "Yes"/"No" update request and its reason).
//
// A model or area holding a comma or a double quote is written quoted too,
// and a double quote inside a quoted field is doubled, so that every row
// reads back whole; texts without them are written as they always were.
class CDeviceDescriptionFile
{
public:
    static constexpr const char* kFileName = "devDescList.txt";

    enum class Field
    {
        Description,
        Area
    };
    // The message that refuses a text typed for the field, naming the
    // character it cannot hold; empty when the text is fine.
    static std::string Refusal(Field field, const std::string& text);

    // The whole file: the section, then "[END_LIST]". False when the file
    // cannot be written.
    static bool Write(const std::string& path, const std::vector<DevInfo>& rows);
    static void WriteSection(TextFileWriter& file, const std::vector<DevInfo>& rows);
    // Whether the two lists write the same file: a row's key, and an update
    // request other than 1, are not written.
    static bool WriteTheSame(const std::vector<DevInfo>& some, const std::vector<DevInfo>& others);
    // The rows of every [DEVICE_DESC_LIST] section of the text, each with
    // the given key; false when the file does not open.
    static bool Read(const std::string& path, int key, std::vector<DevInfo>& rows);
    static std::vector<DevInfo> ReadText(const std::string& text, int key);

private:
    static bool ReadRow(const std::string& line, int key, DevInfo& row);
};
