#include "CZeb36Editor.h"

#include "ZebDeviceLine.h"
#include "ZebKeyLayout.h"
#include "ZebText.h"

#include "TextFileWriter.h"
#include "CJR4Editor.h"
#include "KeyAssignmentIndex.h"

#include <unordered_set>

namespace
{
using Run = ZebKeyLayout::Run;
constexpr auto kGrey = ZebKeyLayout::kGrey;
constexpr auto kWhite = ZebKeyLayout::kWhite;

constexpr Run kLayout[] = {
    {0, 1, 15, 0, kGrey, -1, 0, "Level 1", "Level 5"},
    {1, 1, 15, 2, kGrey, -1, 0, "Level 3", "Level 7"},
    {2, 1, 8, 14, kGrey, -1, 0, "Shift 1-4", "Shift 5-8"},
    {3, 1, 3, 5, kGrey, -1, 0, "Protect", "Lock"},
    {4, 18, 1, 4, kWhite},
    {22, 1, 15, 1, kGrey, -1, 0, "Level 2", "Level 6"},
    {23, 1, 15, 3, kGrey, -1, 0, "Level 4", "Level 8"},
    {24, 1, 13, -1, kGrey, -1, 0, " ", " "},
    {25, 1, 13, -1, kGrey},
    {26, 18, 1, 26, kWhite},
};
// The keys of the second panel take the function number of their list index.
constexpr Run kSecondPanel[] = {{100, 44, 1, 44, kWhite}};

constexpr int kZeb36EditorId = 30;
constexpr int kZeb362EditorId = 51;
constexpr int kSourceColumns = 16;
constexpr int kSourceGroup = 1;
constexpr int kSourcePairGroup = 17;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor36edittemp.txt";
} // namespace

CZeb36Editor::CZeb36Editor()
{
    modelText = "ZEB-36";
}

CZeb36Editor::~CZeb36Editor() = default;

void CZeb36Editor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    defaultDestination.functionNumber = -1;
    defaultDestination.functionGroup = kDestinationPairGroup;
    defaultDestination.keyNumber = -1;
    ZebKeyLayout::Build(keyList, PanelLayout(), true);
    if (IsSecondPanel())
    {
        ZebKeyLayout::Append(keyList, SecondPanelLayout(), true);
    }
}

std::span<const ZebKeyLayout::Run> CZeb36Editor::PanelLayout() const
{
    return kLayout;
}

std::span<const ZebKeyLayout::Run> CZeb36Editor::SecondPanelLayout() const
{
    return kSecondPanel;
}

int CZeb36Editor::KeyCount() const
{
    return IsSecondPanel() ? 2 * kSecondPanelKeys : kSecondPanelKeys;
}

int CZeb36Editor::EditorIdOf(const std::string& model) const
{
    return model == "ZEB-36-2" ? kZeb362EditorId : kZeb36EditorId;
}

void CZeb36Editor::AfterLoad(bool)
{
    hoverIndex = -1;
    hoverKey = CButtonDef();
    hoverKey.functionGroup = -1;
}

void CZeb36Editor::WriteConfigText(TextFileWriter& text, const std::string& name)
{
    deviceName = name;
    WriteFileBanner(text);
    nodeId = StoredNodeId(name);
    WriteFlashVersionSection(text, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteLogicalToPhysicalSection(text);
    WriteDeviceSection(text, false);
    WriteDeviceSection(text, true);
    WriteKeyFunctionSection(text, 0);
    WriteEndOfFile(text);
}

int CZeb36Editor::WriteConfigFile(const std::string& path, const std::string& name)
{
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

// The devices the keys carry, in the list's key order; pair keys first,
// then single keys; the default destination leads the destinations.
void CZeb36Editor::WriteDeviceSection(TextFileWriter& text, bool destinations)
{
    ZebText::Line(text, destinations ? ZebText::kOutputHeader : ZebText::kSourceHeader);
    ZebText::DeviceComments(text);
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    std::vector<std::string>& names = destinations ? destinationNames : sourceNames;
    names.clear();
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const int singleGroup = destinations ? kDestinationGroup : kSourceGroup;
    const int defaultKey = destinations ? defaultDestination.assignment1 : -1;
    auto add = [&](const CSrcDestDeviceDef& device)
    {
        ZebText::Line(text, ZebDeviceLine::LeftKeyLine(device));
        names.push_back(device.longName);
    };
    if (const CSrcDestDeviceDef* device = defaultKey != -1 ? list.GetDeviceByKey(defaultKey) : nullptr)
    {
        add(*device);
    }
    const KeyAssignmentIndex pairKeys(keyList, pairGroup);
    const KeyAssignmentIndex singleKeys(keyList, singleGroup);
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByKey(key);
        if (device != nullptr && key != defaultKey && (pairKeys.Find(key) != -1 || singleKeys.Find(key) != -1))
        {
            add(*device);
        }
    }
    (destinations ? destinationLineCount : sourceLineCount) = static_cast<int>(names.size());
    if (names.empty())
    {
        ZebText::Line(text, ZebDeviceLine::BlankLine(kSourceColumns));
    }
    ZebText::EmptyLines(text, 1);
}

void CZeb36Editor::WriteKeyFunctionSection(TextFileWriter& text, int exportFlag)
{
    ZebText::Line(text, ZebText::kKeyFunctionHeader);
    ZebText::Line(text, "# Button Num, Group Num, Function Num, src/dest assignment");
    ZebText::Line(text, "# ----  ,----, ------");
    for (int index = 0; index < KeyLineCount(); ++index)
    {
        const CButtonList& keys = KeysForKeyLine(index, exportFlag);
        ZebText::Line(text, KeyFunctionLine(keys, index, OtherGroupFourth(keys, index)));
    }
    ZebText::EmptyLines(text, 2);
}

void CZeb36Editor::BeforeParse()
{
    defaultDestination.assignment1 = -1;
}

bool CZeb36Editor::KnowsSection(const std::string& header) const
{
    static const std::unordered_set<std::string> kKnown = {
        "[FLASH_VERSION_DATA_START]",
        "[ROUTER_SOURCE_DEFINITIONS_START]",
        "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
        "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
        "[PANEL_KEY_FUNCTION_DEFINITIONS_START]",
    };
    return kKnown.contains(header);
}

void CZeb36Editor::ReadSection(const std::string& header, CConfParse& parse)
{
    if (header == "[ROUTER_SOURCE_DEFINITIONS_START]")
        ReadNameSection(parse, false);
    else if (header == "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")
        ReadNameSection(parse, true);
    else if (header == "[PANEL_KEY_FUNCTION_DEFINITIONS_START]")
        ReadKeyFunctionLines(parse, false);
    else
        CKorEditor::ReadSection(header, parse);
}
