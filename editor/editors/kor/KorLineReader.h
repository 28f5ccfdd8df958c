#pragma once

#include <functional>
#include <string>
#include <vector>

class CConfParse;
class CGlobalSrcDstEdit;

// Reads the data lines of a panel-text section: line ends and "#" lines
// are passed over, a "[" at the start of a line is left for the section
// loop, and of each data line the first fields are read and the rest of
// the line skipped.
namespace KorLineReader
{
enum class Line
{
    fields,  // the fields were read
    dropped, // the line ended before the fields did (an empty item at its end)
    section, // the next section starts
    end      // the data ended
};

// With keepRest the rest of the line stays for ReadTrailingField.
Line Read(CConfParse& parser, int fieldCount, std::vector<std::string>& fields, bool keepRest = false);
// Reads one more field of the line just read (its fix flag); empty when
// the line has none. Skips the rest of the line.
std::string ReadTrailingField(CConfParse& parser);
// Ends a key line: from file format "00.05" on (compared as text) its
// fourth field, the fix flag, is read first. True for such a format.
bool FinishKeyLine(CConfParse& parser, const std::string& fileFormat, std::string* fixFlag = nullptr);
// A name read from a text came out changed by the rename journal: the
// panel's device description is marked for an update.
void FlagDescriptionUpdate(const std::string& deviceName);
// Reads the "name, ..., number" source key lines of a section until it ends
// or a line lacks its number or name; each line gives its name, after the
// journal's source edits, and its number to apply before the line ends.
void ReadSourceKeyLines(CConfParse& parser, const std::string& fileFormat, const CGlobalSrcDstEdit* journal,
                        const std::string& deviceName, const std::function<void(const std::string&, int)>& apply);
} // namespace KorLineReader
