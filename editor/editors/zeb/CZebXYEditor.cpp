/*
 * Describes the keys of one control panel as a table and draws its face. BuildKeyLayout turns the
 * table into the key list, with the legends in entries 0 to 8 and key n in entry n + 9; DrawPanel
 * relies on that order to tell legends from keys. While a text is read, StoreKeyFunction may
 * replace the function given for key 1. Drawing also stores each entry's rectangle in the key
 * list, so the list follows the view's current size.
 */
#include "CZebXYEditor.h"

#include "ZebKeyLayout.h"
#include "ZebKeyPainter.h"
#include "ZebXYFaceGeometry.h"

#include <QPainter>

#include <algorithm>

namespace
{
using Run = ZebKeyLayout::Run;
constexpr auto kGrey = ZebKeyLayout::kGrey;
constexpr auto kWhite = ZebKeyLayout::kWhite;
constexpr auto kSilver = ZebKeyLayout::kSilver;
constexpr auto kPink = ZebKeyLayout::kBlue;
constexpr int kKeypad = CZebKeypadPanelEditor::kKeypadGroup;
// These are key groups, the third value of a table row. kProtectFunction below is a number within
// the group kPanelFunctions, so its equality with the group kAlternate means nothing.
constexpr int kPanelFunctions = 8;
constexpr int kMachineControl = 7;
constexpr int kAlternate = 11;
constexpr int kSources = 1;
constexpr int kDestinations = 2;
constexpr int kProtectFunction = 11;
constexpr int kDestinationKind = 2;

// The legends first (no key number), then the keys by key number.
constexpr Run kLayout[] = {
    {-1, 1, -1, -1, kGrey, -1, 0, "Destination", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {-1, 1, -1, -1, kGrey, -1, 0, "Source", " "},
    {0, 1, kPanelFunctions, 2, kSilver},
    {1, 1, kPanelFunctions, kProtectFunction, kPink},
    {2, 1, kPanelFunctions, 1, kSilver},
    {3, 8, kMachineControl, 0, kSilver},
    {11, 2, kDestinations, 0, kWhite, -1, kDestinationKind},
    {13, 1, kPanelFunctions, 10, kSilver},
    {14, 6, kSources, 0, kWhite},
    {20, 5, kKeypad, 1, kGrey},
    {25, 3, kKeypad, 10, kGrey},
    {28, 2, kKeypad, 16, kGrey},
    {30, 1, kPanelFunctions, 5, kSilver},
    {31, 1, kAlternate, 0, kPink},
    {32, 2, kDestinations, 2, kWhite, -1, kDestinationKind},
    {34, 1, kPanelFunctions, 9, kSilver},
    {35, 6, kSources, 6, kWhite},
    {41, 4, kKeypad, 6, kGrey},
    {45, 1, kKeypad, 0, kGrey},
    {46, 3, kKeypad, 13, kGrey},
    {49, 2, kKeypad, 18, kGrey},
    {51, 1, kPanelFunctions, 0, kSilver},
    {52, 2, kPanelFunctions, 3, kWhite},
};

constexpr CZebMXEditor::PanelKind kZebXY{"ZEB-XY", "ZEB - XY", "", 15, 2, -1};
} // namespace

CZebXYEditor::CZebXYEditor() : CZebMXEditor(kZebXY, kEntries) {}

void CZebXYEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    ZebKeyLayout::Build(keyList, kLayout);
}

// Until a text carries the protect line, key 1 of a text is the protect key.
void CZebXYEditor::StoreKeyFunction(int index, int group, int number)
{
    // The function passed in is dropped on this path: entry 10 gets group 8, number 11, whatever
    // the text said.
    if (index == kProtectEntry && protectFlag == 0)
    {
        // Setting the flag makes the substitution happen once; a later store to the same entry
        // goes through unchanged.
        protectFlag = 1;
        CZebMXEditor::StoreKeyFunction(index, kPanelFunctions, kProtectFunction);
        return;
    }
    CZebMXEditor::StoreKeyFunction(index, group, number);
}

void CZebXYEditor::DrawPanel(QPainter& painter, const QRect& view)
{
    // The standard buttons are placed first, since the face is computed from where they end.
    const int buttonsBottom = PlaceFace(view);
    const ButtonRect client = ToRect(view);
    const ZebXYFaceGeometry::Face face = ZebXYFaceGeometry::Compute(client, buttonsBottom);
    defaultDestinationBox = face.defaultDestinationBox;
    const ButtonRect& body = face.body;
    painter.fillRect(QRect(body.left, body.top, body.right - body.left, body.bottom - body.top), Qt::black);
    ZebKeyPainter::Style style;
    style.groupNameTexts = true;
    const ZebKeyPainter keys(painter, Model(), Functions(), style);
    // Starts at the body's top, so the exclude lists still get a valid place when no key is drawn.
    int lowest = body.top;
    for (int index = 0; index < KeyCount(); ++index)
    {
        const ButtonRect& rect = face.entries[static_cast<size_t>(index)];
        // Done before the test for use, so that entries which are not drawn get their current
        // rectangle too.
        keyList.SetButtonRect(index, rect);
        const CButtonDef* key = keyList.GetButtonAt(index);
        if (key == nullptr || key->inUse == 0)
        {
            continue;
        }
        // Legends skip the update of lowest below; only drawn keys decide where the exclude lists
        // begin.
        if (index < kLegends)
        {
            keys.DrawLegend(rect, key->label1, key->assignmentKind, key->fillColor, key->textColor);
            continue;
        }
        lowest = std::max(lowest, rect.bottom);
        keys.DrawKey(*key, rect);
    }
    CreateExcludeListsBelow(client, lowest);
}
