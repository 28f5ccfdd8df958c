/*
 * Builds the key layout of the ZEB-MX family and handles the protect line that its text carries
 * after the misc section. Reading clears protectFlag first, lets the shared reader take each
 * section, and after the misc section goes on through the lines that follow until the protect line
 * turns up.
 */
#include "CZebMXEditor.h"

#include "CPanelLineReader.h"
#include "ZebKeyLayout.h"
#include "ZebText.h"

namespace
{
using Run = ZebKeyLayout::Run;
constexpr auto kGrey = ZebKeyLayout::kGrey;
constexpr auto kSilver = ZebKeyLayout::kSilver;
constexpr int kKeypad = CZebKeypadPanelEditor::kKeypadGroup;
constexpr int kPanelFunctions = 8;
constexpr int kMachineControl = 7;
constexpr int kAlternate = 11;
constexpr int kSixthKey = 6;
// Only the keyword's first 20 characters mark the protect line.
constexpr std::size_t kProtectKeywordLength = 20;

// Keys 0 and 6 take the model's own functions after the layout is built.
constexpr Run kLayout[] = {
    {0, 1, kPanelFunctions, -1, kSilver},
    {1, 3, kKeypad, 1, kGrey},
    {4, 1, kKeypad, 10, kGrey},
    {5, 1, kKeypad, 16, kGrey},
    {6, 1, kPanelFunctions, -1, kGrey},
    {7, 1, kPanelFunctions, 5, kGrey},
    {8, 3, kKeypad, 4, kGrey},
    {11, 1, kKeypad, 11, kGrey},
    {12, 1, kKeypad, 17, kGrey},
    {13, 1, kPanelFunctions, 10, kGrey},
    {14, 1, kPanelFunctions, 2, kGrey},
    {15, 8, kMachineControl, 0, kGrey},
    {23, 1, kPanelFunctions, 1, kGrey},
    {24, 3, kKeypad, 7, kGrey},
    {27, 1, kKeypad, 12, kGrey},
    {28, 1, kKeypad, 18, kGrey},
    {29, 1, kPanelFunctions, 9, kGrey},
    {30, 1, kPanelFunctions, 11, kGrey},
    {31, 1, kPanelFunctions, 0, kGrey},
    {32, 1, kKeypad, 15, kGrey},
    {33, 1, kKeypad, 0, kGrey},
    {34, 1, kKeypad, 14, kGrey},
    {35, 1, kKeypad, 13, kGrey},
    {36, 1, kKeypad, 19, kGrey},
    {37, 1, kAlternate, 0, kGrey},
};

// The last two numbers are the functions that BuildKeyLayout gives to key 0 (7) and key 6 (8).
constexpr CZebMXEditor::PanelKind kZebMX{"ZEB-MX", "ZEB - MX", "ZEB MX", 43, 7, 8};
} // namespace

CZebMXEditor::CZebMXEditor() : CZebMXEditor(kZebMX, kKeys) {}

// The kind is copied, but its texts are plain pointers, so they must outlive the editor; string
// literals do.
CZebMXEditor::CZebMXEditor(const PanelKind& kind, int keyCount) : kind_(kind), keyCount_(keyCount)
{
    modelText = kind.modelText;
    hoverKey.inUse = 0;
}

CZebMXEditor::~CZebMXEditor() = default;

void CZebMXEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    ZebKeyLayout::Build(keyList, kLayout);
    // These two calls must come after Build, whose table has just -1 for both keys.
    keyList.SetFunctionNumber(0, kind_.firstKeyFunction);
    keyList.SetFunctionNumber(kSixthKey, kind_.sixthKeyFunction);
}

void CZebMXEditor::BeforeParse()
{
    CZebKeypadPanelEditor::BeforeParse();
    // ReadOtherMiscLine can raise the flag but not lower it, so a text without the line needs it
    // cleared beforehand.
    protectFlag = 0;
}

void CZebMXEditor::WriteAfterMiscSection(TextFileWriter& text) const
{
    // Written whatever protectFlag says.
    ZebText::Line(text, kProtectLine);
    ZebText::EmptyLines(text, 1);
}

void CZebMXEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    // The shared reader must take the misc section first, because the search below goes on from
    // where it stopped.
    CZebKeypadPanelEditor::ReadSection(header, parse);
    if (header == "[VARC_MISC_DEFINITIONS_START]")
    {
        ReadProtectButtonLine(parse);
    }
}

void CZebMXEditor::ReadOtherMiscLine(const std::string& line)
{
    // The keyword has 21 characters, so its last one is not compared and text after it does no
    // harm; a line shorter than 20 characters does not match.
    if (line.compare(0, kProtectKeywordLength, kProtectLine, kProtectKeywordLength) == 0)
    {
        protectFlag = 1;
    }
}

// The lines after the misc section up to the next header: the protect line
// among them sets the flag.
void CZebMXEditor::ReadProtectButtonLine(CConfParse& parse)
{
    CPanelLineReader lines(parse);
    std::string line;
    // Reads nothing when the misc section itself already held the line, and stops right after
    // finding it.
    while (protectFlag == 0 && lines.NextLine(line))
    {
        ReadOtherMiscLine(line);
    }
}
