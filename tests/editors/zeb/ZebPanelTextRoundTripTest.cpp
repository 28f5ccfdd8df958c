// Every ZEB panel model filled the way a user fills it, with random choices,
// on a large installation (the benchmark takes the largest): its stored text, read by a fresh editor of the
// model, gives the same panel and the same text byte for byte.
#include "CEditorFactory.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CZebKeyPictureEditor.h"
#include "Format.h"
#include "ScriptedMessageBoxResponder.h"
#include "VarcBuildPaths.h"
#include "ZebEditorRegistry.h"
#include "ZebPanelFiller.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>

namespace
{

constexpr int kRoundTripDevices = 96;
constexpr int kRoundTripGroups = 16;
constexpr int kRoundTripLevels = 16;
constexpr int kRoundTripSeeds = 256;
constexpr int kRoundTripSteps = 30;

// What a model's text carries beyond every key's group, function number
// and devices.
struct RoundTripRow
{
    const char* model;
    // The keypad keys' group names (the keypad sections).
    bool keypadTexts;
    // The default destination the user set (the ZEB-32 text has none: its
    // first key's destination stands for it). A text with destination
    // lines cannot say that the panel has none: the first line then stands
    // for it, on the panel as in the editor.
    bool defaultDestination;
    // Records from here on are source slots: only their source is the
    // user's (-1 none).
    int firstSourceSlot;
};

const RoundTripRow kKeypadModels[] = {
    {"ZEB-1", true, true, -1},  {"ZEB-2", true, true, -1},  {"ZEB-XY", true, true, -1},
    {"ZEB-MX", true, true, -1}, {"ZEB-SX", true, true, -1},
};
// Their texts do not hold the keypad keys' group names: the keypad key
// shows the group until the panel is opened again.
const RoundTripRow kKeyLineModels[] = {
    {"ZEB-36", false, true, -1},   {"ZEB-36-2", false, true, -1}, {"ZEB-72", false, true, -1},
    {"ZEB-72-2", false, true, -1}, {"ZEB-64", false, true, -1},   {"ZEB-128", false, true, -1},
    {"ZEB-192", false, true, -1},
};
const RoundTripRow kSourceSlotModels[] = {{"ZEB-48", false, true, 16}, {"ZEB-32", false, false, 16}};
const RoundTripRow kGridModels[] = {
    {"ZEBDTA", true, true, -1},
    {"ZEBDTB", true, true, -1},
    {"ZEBMMA", true, true, -1},
    {"ZEBMMB", true, true, -1},
};
const RoundTripRow kDisplayModels[] = {{"ZEB-GPIO", false, true, -1}, {"ZEB-UMD", false, true, -1}};

void AddRoundTripDevices(CSrcDestDeviceList& list)
{
    for (int key = 0; key < kRoundTripDevices; ++key)
    {
        const int group = key % kRoundTripGroups;
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = Format("G%02d%5d", group, key);
        device.shortName = Format("%c%c%02d", 'A' + group / 26, 'A' + group % 26, key % 100);
        device.group = group;
        device.shortGroup = group;
        for (int level = 0; level < CJR4Editor::kLevelSlots; ++level)
        {
            device.levels[static_cast<std::size_t>(level)] = (key + level) % 4096;
        }
        device.inUse = 1;
        list.AddDevice(device);
    }
}

// 16 routers and levels, 96 sources and destinations in 16 groups: keys
// and keypads of every model find devices enough to fill them several
// times over.
void BuildRoundTripInstallation(CJR4Editor& model)
{
    for (int index = 0; index < kRoundTripLevels; ++index)
    {
        model.AddRouter({index, Format("ROUTER %d", index), "HD Video", "Quorvale 400", index + 1, 0, 1, -1});
        model.AddLevel({index + 1, Format("LEVEL %d", index + 1), "AES Audio", 1, std::to_string(index), "", -1});
    }
    for (int group = 0; group < kRoundTripGroups; ++group)
    {
        GroupName name8{group, Format("G%02d", group), 5};
        GroupName name4{group, Format("%c%c", 'A' + group / 26, 'A' + group % 26), 2};
        model.AddGroup(name8);
        model.AddGroup4(name4);
    }
    AddRoundTripDevices(model.Sources());
    AddRoundTripDevices(model.Destinations());
}

class ZebPanelTextRoundTripTest : public ::testing::TestWithParam<RoundTripRow>
{
protected:
    static void SetUpTestSuite()
    {
        ZebEditorRegistry::RegisterAll();
        installation_ = new CJR4Editor;
        BuildRoundTripInstallation(*installation_);
        functions_ = new CFxnAccess;
        ASSERT_NE(functions_->Load(std::string(varc_build::kSourceDir) + "/data/VarcFunctionDef.txt"), 0);
    }
    static void TearDownTestSuite()
    {
        delete functions_;
        delete installation_;
    }

    static std::unique_ptr<CZebKeyPictureEditor> NewPanel(const std::string& model)
    {
        std::unique_ptr<CVarcEditor> made = CEditorFactory::Create(model);
        auto* panel = dynamic_cast<CZebKeyPictureEditor*>(made.get());
        if (panel == nullptr)
        {
            return nullptr;
        }
        made.release();
        panel->SetModel(installation_);
        panel->SetFunctionDefinitions(functions_);
        panel->modelText = model;
        panel->BuildKeyLayout();
        return std::unique_ptr<CZebKeyPictureEditor>(panel);
    }

    // The first difference between the panels in what the text carries;
    // empty when there is none.
    static std::string Difference(const RoundTripRow& row, const CZebKeyPictureEditor& made,
                                  const CZebKeyPictureEditor& read)
    {
        if (row.defaultDestination && made.defaultDestination.assignment1 != -1 &&
            made.defaultDestination.assignment1 != read.defaultDestination.assignment1)
        {
            return Format("default destination %d read as %d", made.defaultDestination.assignment1,
                          read.defaultDestination.assignment1);
        }
        for (int index = 0; index < made.keyList.GetButtonCount(); ++index)
        {
            const std::string key = KeyState(row, made.keyList, index);
            const std::string again = KeyState(row, read.keyList, index);
            if (key != again)
            {
                return Format("record %d: %s read as %s", index, key.c_str(), again.c_str());
            }
        }
        return "";
    }

    static std::string KeyState(const RoundTripRow& row, const CButtonList& keys, int index)
    {
        if (row.firstSourceSlot >= 0 && index >= row.firstSourceSlot)
        {
            return Format("source %d", keys.GetAltAssignment(index));
        }
        const int group = keys.GetFunctionGroup(index);
        // A pair key's function number is not its own: the text's third
        // field names its first device.
        const bool pair = group == 13 || group == 17;
        std::string state = Format("group %d number %d devices %d,%d", group, pair ? 0 : keys.GetFunctionNumber(index),
                                   keys.GetAssignment1(index), keys.GetAssignment2(index));
        if (row.keypadTexts && group == 6)
        {
            state += " keypad [" + keys.GetButtonText(index, 1) + "|" + keys.GetButtonText(index, 2) + "]";
        }
        return state;
    }

    ScriptedMessageBoxResponder messages;
    static CJR4Editor* installation_;
    static CFxnAccess* functions_;
};

CJR4Editor* ZebPanelTextRoundTripTest::installation_ = nullptr;
CFxnAccess* ZebPanelTextRoundTripTest::functions_ = nullptr;

TEST_P(ZebPanelTextRoundTripTest, AFilledPanelReadsBackAsMadeAndWritesTheSameText)
{
    const RoundTripRow& row = GetParam();
    const ZebPanelFiller filler(*installation_, *functions_);
    for (int seed = 0; seed < kRoundTripSeeds; ++seed)
    {
        std::unique_ptr<CZebKeyPictureEditor> made = NewPanel(row.model);
        ASSERT_NE(made, nullptr) << row.model;
        std::mt19937 random(static_cast<unsigned>(seed));
        filler.Fill(*made, random, kRoundTripSteps);
        const std::string text = made->TextOf("Round trip");
        std::unique_ptr<CZebKeyPictureEditor> read = NewPanel(row.model);
        ASSERT_NE(read->ParseText(text), 0) << row.model << " seed " << seed;
        ASSERT_EQ(Difference(row, *made, *read), "") << row.model << " seed " << seed;
        ASSERT_EQ(read->TextOf("Round trip"), text) << row.model << " seed " << seed;
    }
}

void PrintTo(const RoundTripRow& row, std::ostream* out)
{
    *out << row.model;
}

std::string RowName(const ::testing::TestParamInfo<RoundTripRow>& info)
{
    std::string name = info.param.model;
    for (char& character : name)
    {
        character = character == '-' ? '_' : character;
    }
    return name;
}

// One suite per family, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(KeypadModels, ZebPanelTextRoundTripTest, ::testing::ValuesIn(kKeypadModels), RowName);
INSTANTIATE_TEST_SUITE_P(KeyLineModels, ZebPanelTextRoundTripTest, ::testing::ValuesIn(kKeyLineModels), RowName);
INSTANTIATE_TEST_SUITE_P(SourceSlotModels, ZebPanelTextRoundTripTest, ::testing::ValuesIn(kSourceSlotModels), RowName);
INSTANTIATE_TEST_SUITE_P(GridModels, ZebPanelTextRoundTripTest, ::testing::ValuesIn(kGridModels), RowName);
INSTANTIATE_TEST_SUITE_P(DisplayModels, ZebPanelTextRoundTripTest, ::testing::ValuesIn(kDisplayModels), RowName);

} // namespace
