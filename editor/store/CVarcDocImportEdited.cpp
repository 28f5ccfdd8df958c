// Reading an edited source/destination list back, and the command around it.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "DialogService.h"
#include "CVarcSettings.h"
#include "FileOpenArgs.h"
#include "FolderPath.h"
#include "Format.h"
#include "ISrcDestTable.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileReader.h"
#include "UserFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace
{

constexpr size_t kLineLimit = 249;
// Columns 0 to 5 hold the index, the long group and extension, the short group and extension, and
// the description; level values begin here.
constexpr size_t kFirstLevelColumn = 6;
// An export lists a few thousand devices in a line each.
constexpr UserFile::Limit kEditedListLimit{16u << 20, "an edited list is a few hundred kilobytes at most"};

std::string Trimmed(std::string text, int mode = CConfNameFormatter::trimBoth)
{
    CConfNameFormatter().Trim(text, mode);
    return text;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Its decimal value when the text is digits only (an empty text reads 0),
// else -1.
int DigitsValue(const std::string& text)
{
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return -1;
    // strtol gives a long, which can be wider than int, so larger values are held at the int
    // maximum: "99999999999" reads 2147483647.
    return static_cast<int>(std::min(std::strtol(text.c_str(), nullptr, 10), 0x7FFFFFFFL));
}

// Splits at each comma and trims each piece; quotes have no meaning. At least one column comes
// back even for an empty line, which is why ParseEditedLine may read columns[0] unchecked. "12,
// ,AB" gives "12", "" and "AB".
std::vector<std::string> Columns(const std::string& line)
{
    std::vector<std::string> columns;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start))
    {
        columns.push_back(Trimmed(line.substr(start, comma - start)));
        start = comma + 1;
    }
    columns.push_back(Trimmed(line.substr(start)));
    return columns;
}

void ParseLineOrSkip(CVarcDoc& document, const std::string& line)
{
    // Leading blanks go first so that an indented # still marks a comment; trailing ones can stay,
    // since Columns trims each column.
    const std::string text = Trimmed(line, CConfNameFormatter::trimLeading);
    if (!text.empty() && text[0] != '#')
        document.ParseEditedLine(text);
}

const char* ImportTitle(int kind)
{
    return kind == CVarcDoc::kSourceTable ? "Import Edited Source List" : "Import Edited Dest. List";
}

} // namespace

std::string CVarcDoc::JoinNameParts(const std::string& group, const std::string& extension, bool shortForm)
{
    // Pads between the two parts to the full width: CAM and 12 become CAM, three spaces, 12 in the
    // long form. Parts that already fill the width are joined as they are and may run over it;
    // ValidateEditedEntry refuses those.
    const int width = shortForm ? 4 : 8;
    const int gap = width - static_cast<int>(group.size() + extension.size());
    return gap > 0 ? group + std::string(static_cast<size_t>(gap), ' ') + extension : group + extension;
}

void CVarcDoc::ParseEditedLine(const std::string& line)
{
    const std::vector<std::string> columns = Columns(line);
    devImpEntry entry;
    entry.indexText = columns[0];
    entry.index = DigitsValue(entry.indexText);
    const auto column = [&columns](size_t at)
    {
        return at < columns.size() ? columns[at] : std::string();
    };
    // Names are stored in upper case, and the parts are kept beside the joined name because the
    // length checks and the group lookup need them without padding.
    entry.group8 = Upper(column(1));
    entry.ext8 = Upper(column(2));
    entry.name8 = JoinNameParts(entry.group8, entry.ext8, false);
    entry.group4 = Upper(column(3));
    entry.ext4 = Upper(column(4));
    entry.name4 = JoinNameParts(entry.group4, entry.ext4, true);
    entry.description = column(5);
    // Column 6 fills levels[0], column 7 levels[1] and so on; columns past kLevelCount are
    // dropped, and a value that is not all digits is stored as -1.
    for (size_t at = kFirstLevelColumn; at < columns.size() && at < kFirstLevelColumn + devImpEntry::kLevelCount; ++at)
        entry.levels[at - kFirstLevelColumn] = DigitsValue(columns[at]);
    importEntriesA.push_back(entry);
}

// A line longer than the reader's line buffer goes on as the next line. A
// file that is refused (a message says why) reads nothing.
int CVarcDoc::ImportEditedSrcDestList(const std::string& path)
{
    // Emptied before the read, so a refused file cannot leave the entries of an earlier import
    // behind.
    importEntriesA.clear();
    importEntriesB.clear();
    const UserFile edited = UserFile::Read(path, kEditedListLimit);
    if (const std::string whyNot = edited.WhyNotText("an edited source/destination list"); !whyNot.empty())
    {
        ShowMessageBox(whyNot);
        return 0;
    }
    TextFileReader file;
    file.OpenBytes(edited.Bytes());
    bool readAny = false;
    std::string line;
    while (file.ReadLine(line))
    {
        readAny = true;
        // The start == 0 test lets an empty line through once. A line of 600 characters is parsed
        // in three pieces, from 0, 249 and 498.
        for (size_t start = 0; start == 0 || start < line.size(); start += kLineLimit)
            ParseLineOrSkip(*this, line.substr(start, kLineLimit));
    }
    // Comment lines count as read too, so 0 means a refused file or one without lines, and the
    // caller then leaves the table alone.
    return readAny ? 1 : 0;
}

void CVarcDoc::OnImportEditedList()
{
    const int kind = srcDestTable_ != nullptr ? srcDestTable_->TableKind() : -1;
    if (kind != kSourceTable && kind != kDestinationTable)
        return;
    const std::string& directory = TheSettings().exportDirectory;
    if (!FolderPath::Exists(directory))
    {
        std::error_code ignored;
        std::filesystem::create_directory(ResolvePath(directory), ignored);
    }
    FileOpenArgs args{ImportTitle(kind),
                      {{"CSV file(*.csv)", "*_VarcExportEditable.csv"}, {"All files(*.*)", "*.*"}},
                      "vrc",
                      directory,
                      ""};
    if (RunDialog(args) != IDOK)
        return;
    const std::string question = Format("Do you want to replace the current Src/Dest list with the one in this file: "
                                        "%s? Please note that this operation will remove the existing data in the "
                                        "actual list",
                                        args.path.c_str());
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    if (ImportEditedSrcDestList(args.path) == 0)
    {
        ShowMessageBox(Format("Import Editable Src/Dest List File: %s failed", PathOnThisComputer(args.path).c_str()));
        return;
    }
    // Validation fills importMap, which ApplyEditedList works through, so the two must run in this
    // order.
    ValidateEditedList(kind, args.path);
    ApplyEditedList();
    ShowMessageBox(
        Format("Import Edited Src/Dest List File (%s) completed succesfully", PathOnThisComputer(args.path).c_str()));
}
