/*
 * Runs the ZEB-DTA panel from a PanelKind record that supplies the model text, key runs, windows
 * and row sizes, so the constructor taking a kind can serve other panels of the same build. Keys
 * are laid out from the record's two tables. Source and destination rows are kept apart from the
 * keys, emptied before a device is opened and passed to the host's grids once the open is done.
 */
#include "CZebDTAEditor.h"

#include "IEditorHost.h"

#include <algorithm>

namespace
{
constexpr ZebKeyLayout::Run kDtaLowerKeys[] = {{8, 16, 6, 0, CZebDTAEditor::kGrey},
                                               {5, 1, 11, 0, CZebDTAEditor::kPink}};

constexpr CZebDTAEditor::PanelKind kZebDta{"ZEBDTA",
                                           "ZEB - DTA",
                                           46,
                                           CZebDTAEditor::kCentredTopKeys,
                                           kDtaLowerKeys,
                                           CZebDTAEditor::kCentredWindows,
                                           CZebDTAEditor::Face::kCentred,
                                           16,
                                           2448,
                                           16,
                                           2432,
                                           32,
                                           2468,
                                           2452,
                                           24,
                                           false,
                                           true,
                                           false};
} // namespace

CZebDTAEditor::CZebDTAEditor() : CZebDTAEditor(kZebDta) {}

// The kind is the single source of the panel's differences: it sizes both row sets here, and
// BuildKeyLayout and IsWindow read it later.
CZebDTAEditor::CZebDTAEditor(const PanelKind& kind)
    : kind_(kind), sourceRows_("Source", kind.sourceRows, kind.sourcePage),
      destinationRows_("Destination", kind.destinationRows, kind.destinationPage)
{
    modelText = kind.modelText;
}

CZebDTAEditor::~CZebDTAEditor() = default;

void CZebDTAEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    // Build lays down the top keys and Append adds the lower ones behind them, so this order
    // decides the key order in the list.
    ZebKeyLayout::Build(keyList, kind_.topKeys);
    ZebKeyLayout::Append(keyList, kind_.lowerKeys);
    defaultDestination = CButtonDef{};
    defaultDestination.functionNumber = -1;
    defaultDestination.functionGroup = 2;
    defaultDestination.keyNumber = kDefaultDestinationKeyNumber;
}

// The rows are emptied at every open, so that a failed load shows, and
// writes, nothing of the device opened before.
void CZebDTAEditor::OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel)
{
    sourceRows_.Clear();
    destinationRows_.Clear();
    sourceList_.clear();
    destinationList_.clear();
    // The clearing above has to come before this call, since afterwards it would discard the rows
    // of the device just opened.
    CZebKeyPictureEditor::OpenDevice(name, mode, setCurrent, reloadModel);
    hoverIndex = -1;
    // Both sides are shown after every open, also when the rows stayed empty, so the grids do not
    // keep the previous device's rows.
    ShowRows(kSourceSide);
    ShowRows(kDestinationSide);
}

bool CZebDTAEditor::IsWindow(int index) const
{
    return std::find(kind_.windows.begin(), kind_.windows.end(), index) != kind_.windows.end();
}

void CZebDTAEditor::ShowRows(int side) const
{
    // Without a working view nothing is shown; the rows themselves stay unchanged.
    if (IEditorHost* host = WorkingView())
        host->ShowGridRows(side, Rows(side));
}
