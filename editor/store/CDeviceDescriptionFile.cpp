/*
 * Turns DevInfo rows into the text of the device-description list and back. Write sends the
 * section and the end mark through a TextFileWriter; Read loads the whole file and hands it to
 * ReadText, which passes it through a CBufferMgr for the section parser and the line reader. The
 * quoting helpers work as a pair: the quotes that Quoted doubles, Unquoted makes single again.
 */
#include "CDeviceDescriptionFile.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CJR4LineReader.h"
#include "CQuotedFields.h"
#include "SeparatedFieldText.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <algorithm>

namespace
{

constexpr int kReadMode = 1;
constexpr int kWriteMode = 2;
constexpr int kSectionFound = 1;
constexpr std::size_t kFieldCount = 6;

// Between quotes, with each quote inside doubled.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Model and area as they are, unless the line could not be split back or
// the reader's trimming would take blanks off their ends.
std::string QuotedWhenNeeded(const std::string& text)
{
    const bool blankEnd = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    // An area A,B is written in quotes so that its comma does not start a new field, while AB
    // stays bare, as does an empty text.
    return !blankEnd && text.find_first_of(",\"") == std::string::npos ? text : Quoted(text);
}

// A field ends at a zero byte, as the written file's texts do.
std::string Unquoted(std::string text)
{
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    CConfNameFormatter().Unquote(text);
    std::string single;
    for (size_t i = 0; i < text.size(); ++i)
    {
        single += text[i];
        // Skips the second quote of a pair: a""b becomes a"b and four quotes in a row become two,
        // while a lone quote is kept.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
    }
    return CJR4LineReader::TrimLeft(single);
}

} // namespace

std::string CDeviceDescriptionFile::Refusal(Field field, const std::string& text)
{
    using SeparatedFieldText::Commas;
    // A description is always written in quotes, so its commas cannot split the line.
    if (field == Field::Area)
        return SeparatedFieldText::Refusal("area", text, Commas::refused);
    return SeparatedFieldText::Refusal("description", text, Commas::allowed);
}

bool CDeviceDescriptionFile::Write(const std::string& path, const std::vector<DevInfo>& rows)
{
    TextFileWriter file;
    if (!file.Open(path, TextFileWriter::replace))
        return false;
    WriteSection(file, rows);
    file.Write("\n[END_LIST]\n\n\n");
    // The writes above are not checked one by one; the answer of Close decides.
    return file.Close();
}

void CDeviceDescriptionFile::WriteSection(TextFileWriter& file, const std::vector<DevInfo>& rows)
{
    file.Write(std::string(131, '#') +
               "\n# Device description Lists\n\n[DEVICE_DESC_LIST]\n\n#                      \n"
               "# DEVICE NAME, DESCRIPTION, MODEL, AREA, UPDATE_REQUESTED?,    REASON WHY UPDATE?\n"
               "# -------------------------------------------------------------------------------\n");
    // The width of 6 is a minimum: No gets four blanks in front, and longer texts are written
    // whole.
    for (const DevInfo& row : rows)
        file.Printf(" %6s,  %6s,  %6s,  %6s, %6s, %d\n", Quoted(row.name).c_str(), Quoted(row.description).c_str(),
                    QuotedWhenNeeded(row.model).c_str(), QuotedWhenNeeded(row.area).c_str(),
                    row.updateRequested == 1 ? "Yes" : "No", row.updateReason);
    file.Write("\n\n");
}

bool CDeviceDescriptionFile::WriteTheSame(const std::vector<DevInfo>& some, const std::vector<DevInfo>& others)
{
    // Rows must match in number and order. The request is compared as the Yes or No that
    // WriteSection prints, so 0 and 2 are the same but 0 and 1 are not.
    return std::ranges::equal(some, others,
                              [](const DevInfo& one, const DevInfo& other)
                              {
                                  return one.name == other.name && one.description == other.description &&
                                         one.model == other.model && one.area == other.area &&
                                         (one.updateRequested == 1) == (other.updateRequested == 1) &&
                                         one.updateReason == other.updateReason;
                              });
}

bool CDeviceDescriptionFile::Read(const std::string& path, int key, std::vector<DevInfo>& rows)
{
    TextFileReader file;
    if (!file.Open(path))
        return false;
    // The caller's rows are replaced as a whole, and only once the file has opened; on failure
    // they keep their old content.
    rows = ReadText(file.ReadAll(), key);
    return true;
}

std::vector<DevInfo> CDeviceDescriptionFile::ReadText(const std::string& text, int key)
{
    std::vector<DevInfo> rows;
    CBufferMgr buffer;
    // One transfer fills the buffer and the next reads it. The parser and the line reader work on
    // the same buffer, so rows are taken from where the section header was found.
    buffer.BeginTransfer(kWriteMode);
    buffer.WriteString(text);
    buffer.EndTransfer(0);
    buffer.BeginTransfer(kReadMode);
    CConfParse parser;
    CJR4LineReader lines(buffer);
    std::string header;
    while (parser.ReadSectionFromBuffer(buffer, header) == kSectionFound)
    {
        // For any other header this loop does not run, and the outer one looks for the next
        // section.
        while (header == "[DEVICE_DESC_LIST]" && lines.NextDataLine())
        {
            DevInfo row;
            if (ReadRow(lines.RestOfLine(), key, row))
                rows.push_back(row);
        }
        header.clear();
    }
    buffer.EndTransfer(1);
    return rows;
}

// A line that ends before its sixth field is passed over.
bool CDeviceDescriptionFile::ReadRow(const std::string& line, int key, DevInfo& row)
{
    const std::vector<std::string> fields = CQuotedFields::Split(line);
    // Six fields with a blank last one count as cut short too, while fields after the sixth are
    // ignored.
    if (fields.size() < kFieldCount || (fields.size() == kFieldCount && CJR4LineReader::Trim(fields[5]).empty()))
        return false;
    row.key = key;
    row.name = Unquoted(fields[0]);
    row.description = Unquoted(fields[1]);
    row.model = Unquoted(fields[2]);
    row.area = Unquoted(fields[3]);
    // The match is exact: yes, No or an empty field all give 0.
    row.updateRequested = Unquoted(fields[4]) == "Yes" ? 1 : 0;
    row.updateReason = CJR4LineReader::ParseInt(Unquoted(fields[5]), 0);
    return true;
}
