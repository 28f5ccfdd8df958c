/*
 * Merges a freshly saved controller text into the edit of the same controller that is parked in
 * the store under a key made from the device name. The constructor has to run before the save,
 * because it reads the stored text as the common base. TakeOver runs after the save and writes the
 * parked text back only if the merge changed it. Merge cuts all three texts at their headers and
 * picks each section whole, so changes to different lines of one section still count as a
 * conflict.
 */
#include "CParkedControllerEdit.h"

#include "CJR4SectionTable.h"
#include "CVarcEditor.h"
#include "Format.h"
#include "Joined.h"
#include "IEditorStore.h"
#include "MessageBox.h"

#include <cctype>
#include <map>

namespace
{

// A controller text cut at its section headers: each section's lines under
// its header, in the order of the text. The end line is a section of its
// own; anything before the first header belongs to the empty header.
struct ParkedTextSections
{
    std::vector<std::string> order;
    std::map<std::string, std::string> text;

    const std::string* Find(const std::string& header) const
    {
        const auto found = text.find(header);
        return found == text.end() ? nullptr : &found->second;
    }
};

// Gives the header without its trailing blanks and carriage return, or an empty string for an
// ordinary line. Leading blanks are kept, so an indented header is taken as section text.
std::string HeaderOfLine(const std::string& line)
{
    size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\r' || line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    const std::string trimmed = line.substr(0, end);
    if (trimmed == CJR4SectionTable::kEndHeader || CJR4SectionTable::Find(trimmed) != nullptr)
        return trimmed;
    return std::string();
}

ParkedTextSections CutAtHeaders(const std::string& text)
{
    ParkedTextSections sections;
    // Inserting into a std::map leaves pointers to its other elements valid, so current can be
    // held while sections are added.
    std::string* current = &sections.text[std::string()];
    sections.order.emplace_back();
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        const std::string header = HeaderOfLine(line.back() == '\n' ? line.substr(0, line.size() - 1) : line);
        // A header met a second time opens no section: its line and those after it stay with the
        // current one, so no text is lost and order holds each header once.
        if (!header.empty() && sections.Find(header) == nullptr)
        {
            sections.order.push_back(header);
            current = &sections.text[header];
        }
        current->append(line);
        start = end;
    }
    return sections;
}

bool SameSection(const std::string* left, const std::string* right)
{
    // A section absent from both texts counts as the same; one absent from a single text counts as
    // changed.
    if (left == nullptr || right == nullptr)
        return left == right;
    return *left == *right;
}

// "[PHYS_SRC_TABLE]" as the user reads it: "phys src table".
std::string SectionWords(const std::string& header)
{
    std::string words;
    for (const char c : header)
    {
        if (c == '[' || c == ']')
            continue;
        words += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

bool AskKeepSaved(const std::vector<std::string>& headers)
{
    std::vector<std::string> sections;
    for (const std::string& header : headers)
        sections.push_back(SectionWords(header));
    const std::string names = Joined(sections);
    const std::string question =
        Format("The controller's edit left open on its tab has its own unsaved changes to what was just saved "
               "(%s).\n\nKeep what was saved? No keeps the edit's changes there.",
               names.c_str());
    // Only an explicit No picks the edit's version; any other result keeps what was saved.
    return ShowMessageBox(question, MB_YESNO) != IDNO;
}

} // namespace

CParkedControllerEdit::CParkedControllerEdit(IEditorStore& store, const std::string& deviceName) : store_(store)
{
    // With an empty name or one that is already a store key, held_ stays false and TakeOver does
    // nothing.
    if (deviceName.empty() || CVarcEditor::IsStoreKey(deviceName))
        return;
    key_ = deviceName;
    CVarcEditor::MakeStoreKey(key_);
    std::vector<uint8_t> parked;
    std::vector<uint8_t> before;
    if (!store_.ReadDeviceData(key_, parked) || !store_.ReadDeviceData(deviceName, before))
        return;
    parked_.assign(parked.begin(), parked.end());
    before_.assign(before.begin(), before.end());
    held_ = true;
}

void CParkedControllerEdit::TakeOver(const std::vector<uint8_t>& saved)
{
    if (!held_)
        return;
    const std::string merged = Merge(before_, parked_, std::string(saved.begin(), saved.end()), AskKeepSaved);
    if (merged != parked_)
        store_.WriteDeviceData(key_, std::vector<uint8_t>(merged.begin(), merged.end()));
}

std::string CParkedControllerEdit::Merge(const std::string& before, const std::string& parked, const std::string& saved,
                                         bool (*keepSaved)(const std::vector<std::string>& headers))
{
    const ParkedTextSections was = CutAtHeaders(before);
    const ParkedTextSections edit = CutAtHeaders(parked);
    const ParkedTextSections now = CutAtHeaders(saved);
    std::vector<std::string> order = now.order;
    // Sections found only in the parked edit go behind the saved ones: saved A, B with parked A, C
    // gives the order A, B, C.
    for (const std::string& header : edit.order)
        if (now.Find(header) == nullptr)
            order.push_back(header);
    std::vector<std::string> conflicts;
    std::map<std::string, const std::string*> chosen;
    for (const std::string& header : order)
    {
        const std::string* savedText = now.Find(header);
        const std::string* parkedText = edit.Find(header);
        const bool savedChanged = !SameSection(was.Find(header), savedText);
        const bool parkedChanged = !SameSection(was.Find(header), parkedText);
        // With base 1, saved 1 and parked 2 the choice is 2; with saved 3 and parked 1 it is 3;
        // with saved 3 and parked 2 it is 3 for now and the section is listed as a conflict. A
        // section the save removed gets a null choice and is left out below.
        chosen[header] = savedChanged ? savedText : parkedText;
        if (savedChanged && parkedChanged && !SameSection(savedText, parkedText))
            conflicts.push_back(header);
    }
    if (!conflicts.empty() && !keepSaved(conflicts))
        for (const std::string& header : conflicts)
            chosen[header] = edit.Find(header);
    std::string merged;
    for (const std::string& header : order)
        if (header != CJR4SectionTable::kEndHeader && chosen[header] != nullptr)
            merged += *chosen[header];
    // The end line is added last, because sections appended from the parked edit would otherwise
    // follow it. It comes from the saved text, whatever was chosen above.
    if (const std::string* end = now.Find(CJR4SectionTable::kEndHeader))
        merged += *end;
    return merged;
}
