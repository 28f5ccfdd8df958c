/*
 * Edits a panel whose source keys each hold one source name, with one default destination kept
 * outside the keys. BuildKeyLayout has to run first, because the parser finds keys by the numbers
 * set there and painting walks the same key list. A loaded text goes through ParseConfigSections
 * to the section readers, which fill the keys' extra text and defaultDestination_; WriteConfigText
 * turns that state back into sections. Drops, picks and right clicks change the same state.
 * DrawPanel lays out the rectangles that the mouse methods test afterwards.
 */
#include "CKor32Editor.h"

#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CLabeler.h"
#include "Kor32Layout.h"
#include "Format.h"
#include "IEditorHost.h"
#include "KorFacePainter.h"
#include "CPanelLineReader.h"
#include "CVarcAppData.h"
#include "KorSectionLoop.h"
#include "KorTextLines.h"
#include "MessageBox.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <QPainter>

namespace
{

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// Why a function dropped on a source key is not put there.
constexpr const char* kSourceKeysOnly =
    "The keys of this panel take sources only: a function cannot be put on a KOR-32 key.";

} // namespace

CKor32Editor::CKor32Editor()
{
    // While this is -1, AssignSource does nothing; a drop of sources gives it a starting key.
    currentKey = -1;
}

// The order of the AddKey calls fixes each key's index, and Kor32Layout works by index, so moving
// or inserting a call shifts the numbers and places of all later keys. Indexes 3 to 17 and 22 to
// kLastSourceKey are the source keys.
void CKor32Editor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    defaultDestination_.clear();
    keyList.ClearAll();
    AddKey("Level 1", "Level 5", kGrey, kBlack);
    AddKey("Level 2", "Level 6", kGrey, kBlack);
    AddKey("Shift 1-4", "Shift 5-8", kGrey, kBlack);
    for (int index = 3; index <= 17; ++index)
        AddKey("", "", kWhite, kBlack);
    AddKey("KOR-32", "", 0xE6BEBE, kWhite);
    AddKey("Level 3", "Level 7", kGrey, kBlack);
    AddKey("Level 4", "Level 8", kGrey, kBlack);
    AddKey("Protect", "Lock", 0xC8C8FF, kBlack);
    for (int index = 22; index <= Kor32Layout::kLastSourceKey; ++index)
        AddKey("", "", kWhite, kBlack);
}

void CKor32Editor::AddKey(const char* label1, const char* label2, uint32_t fill, uint32_t text)
{
    const int index = keyList.AddButton(ButtonRect{}, label1, label2, fill, fill, text);
    keyList.SetKeyNumber(index, Kor32Layout::KeyNumber(index));
}

void CKor32Editor::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    WriteFlashVersionSection(file, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteLogicalToPhysicalSection(file);
    WriteKor32SourceSection(file);
    WriteKor32OutputSection(file, defaultDestination_);
    WriteKor32PanelButtonSection(file);
    // Written exactly as the keypad panels write their default destination.
    CKorEditor::WriteDirectDestinationSection(file, defaultDestination_);
    WriteEndOfFile(file);
}

void CKor32Editor::WriteEndOfFile(TextFileWriter& file)
{
    file.Write("[END_CONFIG_FILE]\n\n");
}

// The default destination is emptied first, so that a text without a direct destination section
// does not keep the one from an earlier load. The keys' names are not emptied in this method;
// BuildKeyLayout does that by rebuilding the list.
int CKor32Editor::ParseConfigSections(CConfParse& parser)
{
    ResetFileHeader();
    defaultDestination_.clear();
    ++loadCounter;
    KorSectionLoop loop;
    loop.readers = {
        {"[FLASH_VERSION_DATA_START]",
         [this](CConfParse& p)
         {
             ReadFlashVersionSection(p);
         }},
        {"[PANEL_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadPanelButtonSection(p);
         }},
        {"[DIRECT_DESTINATION_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadDirectDestinationSection(p);
         }},
        {"[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadLogicalToPhysicalSection(p);
         }},
    };
    loop.skipped = KorSectionLoop::Kor32Skipped();
    const int result = loop.Run(parser);
    // Without a working view the text is still loaded, and only the repaint is left out.
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
    return result;
}

void CKor32Editor::ReadPanelButtonSection(CConfParse& parser)
{
    ReadSourceKeyLines(parser,
                       [this](const std::string& name, int number)
                       {
                           // The name is stored only when the model lists the source and a key
                           // bears the number. Otherwise -1 is returned and no key changes.
                           const int key = keyList.FindButtonByKeyNumber(number);
                           if (!Model().Sources().NameExists(name) || key == -1 || key >= keyList.GetButtonCount())
                               return -1;
                           keyList.SetExtraText(key, 1, name);
                           return key;
                       });
}

// Only the first line counts: its name is the default destination. A name
// the installation no longer has is dropped, as the face drops it, so that
// the text written reads back as it was written.
void CKor32Editor::ReadDirectDestinationSection(CConfParse& parser)
{
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    // Starting at dropped makes the loop read at least once. It passes over dropped lines, and if
    // it then stops at anything but fields, the default destination stays cleared.
    CPanelLineReader::Line line = CPanelLineReader::Line::dropped;
    while (line == CPanelLineReader::Line::dropped)
        line = reader.ReadFields(1, fields);
    if (line != CPanelLineReader::Line::fields)
        return;
    // The rename comes before the lookup, so a default destination that was renamed is searched
    // for under its new name.
    std::string name = ApplyRenameJournal(fields[0], false, "default destination");
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
    // Trimmed, an 8-character name has lost its padding again.
    name = ListedName(name, false);
    defaultDestination_ = Model().Destinations().NameExists(name) ? name : std::string();
}

std::string CKor32Editor::KeyPlace(int number) const
{
    return Kor32Layout::SourceKeyPlace(number, false);
}

int CKor32Editor::KeyAt(int x, int y) const
{
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
    {
        const ButtonRect rect = keyList.GetButtonRect(index);
        // The right and bottom edges are excluded, so touching keys never share a point: with keys
        // at 0 to 40 and 40 to 80, x = 40 hits the second.
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return index;
    }
    return -1;
}

void CKor32Editor::DropNames(int x, int y, int kind, const std::vector<std::string>& names)
{
    if (kind == 2)
    {
        // The panel has one default destination, so only the first of several dropped names is
        // used.
        if (!names.empty() && standardButtons.HitDestinationBox(x, y))
            SetDefaultDestination(names.front());
        return;
    }
    int key = KeyAt(x, y);
    if (key == -1)
        return;
    if (kind == CVarcAppData::kDragFunctions)
    {
        if (Kor32Layout::IsSourceKey(key))
            ShowMessageBox(kSourceKeysOnly, MB_OK);
        return;
    }
    // No more names are tried than there are keys from the drop point to the end of the list: with
    // 39 keys and a drop on index 36, at most three. An unknown name uses up a try but leaves the
    // key for the next name.
    const size_t count = std::min(names.size(), static_cast<size_t>(keyList.GetButtonCount() - key));
    for (size_t taken = 0; taken < count; ++taken)
    {
        const CSrcDestDeviceDef* device = Model().Sources().GetDeviceByName(names[taken]);
        if (device == nullptr || kind != 1)
            continue;
        if (!Kor32Layout::IsSourceKey(key))
            return;
        keyList.SetExtraText(key, 1, device->longName);
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        currentKey = key;
        key = Kor32Layout::NextSourceKey(key);
    }
}

// Puts the source on the first source key after currentKey and makes that key current, so that
// repeated picks fill the keys one after another. From index 17 the search passes the labelled
// keys 18 to 21 and lands on 22.
void CKor32Editor::AssignSource(const std::string& name)
{
    for (int key = currentKey + 1; currentKey >= 0 && key <= currentKey + Kor32Layout::kKeyCount; ++key)
        if (Kor32Layout::IsSourceKey(key))
        {
            keyList.SetExtraText(key, 1, name);
            KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
            currentKey = key;
            return;
        }
}

void CKor32Editor::AssignDestination(const std::string& name)
{
    SetDefaultDestination(name);
}

void CKor32Editor::SetDefaultDestination(const std::string& name)
{
    // DrawPanel passes the member itself as the name, so after this assignment only the member is
    // read.
    defaultDestination_ = name;
    if (defaultDestination_.empty() || !Model().Destinations().NameExists(defaultDestination_))
        defaultDestination_.clear();
    standardButtons.SetDestinationText(defaultDestination_, 0);
}

void CKor32Editor::ClearDefaultDestination()
{
    defaultDestination_.clear();
    standardButtons.SetDestinationText("Unassigned", 0);
}

void CKor32Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int key = KeyAt(x, y);
    if (key != -1)
    {
        if (Kor32Layout::IsSourceKey(key))
        {
            keyList.SetExtraText(key, 1, "");
            KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        }
        // A click on a key ends here even when the key holds no source, so the destination box is
        // tested only for points outside the keys.
        return;
    }
    if (standardButtons.HitDestinationBox(x, y))
        SetDefaultDestination("");
}

void CKor32Editor::LayOutKeys(const ButtonRect& client)
{
    const ButtonRect buttons = KorFacePainter::LayOutStandardButtons(*this, client, "KOR - 32");
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
        keyList.SetButtonRect(
            index, Kor32Layout::KeyRect(index, client.left, client.right - client.left, buttons.bottom + 10));
}

void CKor32Editor::DrawPanel(QPainter& painter, const QRect& client)
{
    LayOutKeys(KorFacePainter::ToButtonRect(client));
    // Setting the destination again at each paint checks it against the model, so painting also
    // drops a name that is no longer listed.
    SetDefaultDestination(defaultDestination_);
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
        DrawKey(painter, index);
}

void CKor32Editor::DrawKey(QPainter& painter, int key)
{
    const CButtonDef& record = *keyList.GetButtonAt(key);
    KorFacePainter::DrawRoundKey(painter, record.rect, record.fillColor);
    std::string first = record.label1;
    std::string second = record.label2;
    // A key number other than -1 marks a source key. It shows its stored name only while the model
    // lists that source; the stored name itself is left alone.
    if (record.keyNumber != -1)
    {
        first = Model().Sources().NameExists(record.extraText1) ? record.extraText1 : std::string();
        second.clear();
    }
    CLabeler labeler(&Model());
    const ButtonRect& rect = record.rect;
    if (second.empty())
    {
        if (!first.empty())
            labeler.DrawNameLabel(painter, rect, first, record.textColor, record.fillColor, 1, record.assignmentKind);
        return;
    }
    // Both halves use the same rounded-down height, so an odd key leaves its last pixel row
    // without label: a height of 41 gives 0 to 20 and 20 to 40.
    const int half = (rect.bottom - rect.top) / 2;
    labeler.DrawNameLabel(painter, {rect.left, rect.top, rect.right, rect.top + half}, first, record.textColor,
                          record.fillColor, 1, record.assignmentKind);
    labeler.DrawNameLabel(painter, {rect.left, rect.top + half, rect.right, rect.top + 2 * half}, second,
                          record.textColor, record.fillColor, 1, record.assignmentKind);
}
