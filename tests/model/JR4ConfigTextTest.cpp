/*
 * Checks the configuration text of a whole model: what is written, what is read back, and how the
 * text travels through the store. Populate builds the model that populated_model.txt describes,
 * and several tests use that pair from both directions, so the two must change together.
 * FakeEditorStore stands in for the data store, and ScriptedMessageBoxResponder collects the
 * messages that writing or reading raises. The last test ties the rule for typed names to what the
 * text format can carry.
 */
#include "CVarcAppData.h"
#include "FakeEditorStore.h"
#include "JR4TextHelpers.h"
#include "ScriptedMessageBoxResponder.h"
#include "SeparatedFieldText.h"

#include <gtest/gtest.h>

using jr4test::Fixture;
using jr4test::ParseText;
using jr4test::WriteText;

namespace
{

// The level list may be shorter than the device's level array, and the remaining slots keep their
// defaults. It must not be longer, as the slots are written by plain index.
CSrcDestDeviceDef Device(int key, const std::string& name8, const std::string& name4, int group, int group4,
                         std::vector<int> levels)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = name8;
    device.shortName = name4;
    device.group = group;
    device.shortGroup = group4;
    for (size_t slot = 0; slot < levels.size(); ++slot)
    {
        device.levels[slot] = levels[slot];
    }
    device.inUse = 1;
    return device;
}

// The model the populated golden text describes, built by its operations.
void Populate(CJR4Editor& model)
{
    model.SetMxMaxInputs(128);
    model.SetMxMaxOutputs(64);
    model.SetMxMaxLevels(3);
    // This 12 does not survive the text: reading the golden file gives 4095 for the same value, as
    // GoldenTextReadsIntoTheModel expects.
    model.SetMxDiscInput(12);
    model.SetPlMaxOutputs(32);
    model.SetPlMaxPanels(10);
    model.AddRouter({0, "MAIN RTR", "Digital Video", "Quorvale 400", 1, 0, 1, -1});
    model.AddRouter({1, "AUDIO", "Analog Audio", "Quorvale 300", 2, 1, 0, -1});
    model.AddLevel({1, "VIDEO", "HD Video", 0, "0", "", 4095});
    model.AddLevel({2, "AUDIO L", "AES Audio", 1, "1", "3", 100});
    model.AddLevel({3, "AUDIO R", "Analog Audio Right", 1, "1", "2", -1});
    for (GroupName group : {GroupName{0, "CAM", 5}, GroupName{1, "VTR", 5}, GroupName{2, "MIC", 5}})
    {
        model.AddGroup(group);
    }
    for (GroupName group : {GroupName{0, "C", 3}, GroupName{1, "V", 3}, GroupName{2, "M", 3}})
    {
        model.AddGroup4(group);
    }
    // The source keys 0, 1 and 5 leave a gap, so a lookup by key cannot be confused with one by
    // position: key 5 is the third device.
    model.Sources().AddDevice(Device(0, "CAM    1", "C  1", 0, 0, {0, 5, 8224}));
    model.Sources().AddDevice(Device(1, "CAM    2", "C  2", 0, 0, {1}));
    model.Sources().AddDevice(Device(5, "VTR    1", "V  1", 1, 1, {2, 6, 7}));
    model.Destinations().AddDevice(Device(0, "MIC    1", "M  1", 2, 2, {0}));
    model.Destinations().AddDevice(Device(2, "VTR    2", "V  2", 1, 1, {3, 4}));
    // The counters are set after the devices are in, so the text carries 7 and 3 whatever adding a
    // device does to them.
    model.Sources().SetChangeCounter(7);
    model.Destinations().SetChangeCounter(3);
}

} // namespace

TEST(JR4ConfigText, FreshModelWritesTheGoldenFrame)
{
    CJR4Editor model;
    EXPECT_EQ(WriteText(model), Fixture("fresh_model.txt"));
}

TEST(JR4ConfigText, PopulatedModelWritesTheGoldenText)
{
    CJR4Editor model;
    Populate(model);
    EXPECT_EQ(WriteText(model), Fixture("populated_model.txt"));
}

TEST(JR4ConfigText, WriteReadWriteIsByteIdentical)
{
    CJR4Editor model;
    Populate(model);
    // Comparing two written texts covers the whole file without naming fields, but a value the
    // text does not carry goes unnoticed here.
    const std::string first = WriteText(model);
    CJR4Editor reread;
    ParseText(reread, first);
    EXPECT_EQ(WriteText(reread), first);
}

TEST(JR4ConfigText, GoldenTextReadsIntoTheModel)
{
    CJR4Editor model;
    ParseText(model, Fixture("populated_model.txt"));
    EXPECT_EQ(model.GetMxMaxInputs(), 128);
    EXPECT_EQ(model.GetMxDiscInput(), 4095);
    EXPECT_EQ(model.GetPlMaxPanels(), 10);
    RouterConfigData router;
    ASSERT_EQ(model.GetRouterCount(), 2);
    ASSERT_EQ(model.GetRouter(0, router), 1);
    EXPECT_EQ(router.name, "MAIN RTR");
    EXPECT_EQ(router.type, "Digital Video");
    EXPECT_EQ(router.model, "Quorvale 400");
    EXPECT_EQ(router.refresh, 1);
    EXPECT_EQ(router.discInput, -1);
    LevelConfigData level;
    ASSERT_EQ(model.GetLevel(1, level), 1);
    EXPECT_EQ(level.name, "AUDIO L");
    EXPECT_EQ(level.type, "AES Audio");
    EXPECT_EQ(level.discInput, 100);
    // Level fields for router and follow come back with the blanks that fill their columns.
    // Populate gave "1" and "3", so code comparing them with typed text has to allow for the
    // padding.
    EXPECT_EQ(level.router, "    1");
    EXPECT_EQ(level.follow, "         3");
    // The lookup returns a pointer that may be null, so the test stops here if the device is
    // missing and does not go on to dereference it.
    const CSrcDestDeviceDef* vtr = model.Sources().GetDeviceByKey(5);
    ASSERT_NE(vtr, nullptr);
    EXPECT_EQ(vtr->longName, "VTR    1");
    EXPECT_EQ(vtr->group, 1);
    EXPECT_EQ(vtr->shortGroup, 1);
    EXPECT_EQ(vtr->optionC, 16);
    EXPECT_EQ(vtr->levels[2], 7);
    EXPECT_EQ(model.Sources().GetDeviceByKey(0)->levels[2], 8224);
    EXPECT_EQ(model.Sources().GetChangeCounter(), 7);
    EXPECT_EQ(model.Destinations().GetChangeCounter(), 3);
}

TEST(JR4ConfigText, EndLineAloneGivesAFreshModelWithDefaultColours)
{
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    // The model is given a value and a router first, so that equality with a fresh model proves
    // that reading resets old content.
    model.SetMxMaxInputs(5);
    model.AddRouter({0, "X", "Data", "", 1, 0, 0, -1});
    ParseText(model, "[JR4_END]");
    CJR4Editor fresh;
    EXPECT_EQ(WriteText(model), WriteText(fresh));
    ASSERT_EQ(model.DefaultColours().size(), 2u);
    EXPECT_EQ(model.DefaultColours()[1].name, "Lock");
    EXPECT_EQ(model.fileFormat, "00.01");
}

TEST(JR4ConfigText, UnknownSectionsAreSkippedAndTheEndLineStopsReading)
{
    CJR4Editor model;
    // The hex escape ends at the bracket because that is not a hex digit; a letter from A to F in
    // its place would become part of the escape. Of the two [PL_PARAMS] sections the one before
    // the end line counts, giving 3 and 4, not 9 and 9.
    ParseText(model, "\x14[ROUTER_CHASSIS_TABLE]\n  1, \"A\"\n[CONFIG_DEFINITION_DATA_START]\n[PL_PARAMS]\n 3, 4\n"
                     "[JR4_END]\n[PL_PARAMS]\n 9, 9\n");
    EXPECT_EQ(model.GetPlMaxOutputs(), 3);
    EXPECT_EQ(model.GetPlMaxPanels(), 4);
}

TEST(JR4ConfigText, ImportedControllerIsStoredWithFreshTableVersions)
{
    FakeEditorStore store;
    store.Put("JR4", "", "jr4");
    // The flag is application-wide, not part of the model. The first load has to clear it, or
    // later loads would store the controller again.
    TheAppData().controllerImported = true;
    CJR4Editor model;
    std::string text = Fixture("populated_model.txt");
    store.Put("JR4", text, "jr4");
    ASSERT_EQ(model.LoadByName("JR4"), 1);
    EXPECT_FALSE(TheAppData().controllerImported);
    // Both counters become 4001, although the text held 7 for sources and 3 for destinations.
    EXPECT_EQ(model.Sources().GetChangeCounter(), 4001);
    EXPECT_EQ(model.Destinations().GetChangeCounter(), 4001);
    const std::string stored = store.Text("JR4");
    EXPECT_NE(stored.find("   4001 ,  4001\n"), std::string::npos);
    EXPECT_EQ(stored, WriteText(model));
    // The write count is zeroed here so that it covers the second load alone, which finds the flag
    // cleared and must leave the store untouched.
    store.writes = 0;
    CJR4Editor again;
    ASSERT_EQ(again.LoadByName("JR4"), 1);
    EXPECT_EQ(store.writes, 0);
}

TEST(JR4ConfigText, StoreRoundTripThroughTheDataStore)
{
    FakeEditorStore store;
    // Saving needs an entry that exists already, which is why an empty one is put in first; saving
    // to MISSING returns 0.
    store.Put("JR4", "", "jr4");
    CJR4Editor model;
    Populate(model);
    ASSERT_EQ(model.SaveToStore("JR4"), 1);
    EXPECT_EQ(store.Text("JR4"), Fixture("populated_model.txt"));
    EXPECT_EQ(model.SaveToStore("MISSING"), 0);

    CJR4Editor loaded;
    EXPECT_EQ(loaded.LoadFromStore(CVarcEditor::kReadStoredEntry, ""), 0);
    // Without an edit copy this load returns 0 even though the stored entry exists.
    // LoadHardwareProfile behaves differently and falls back to the stored entry.
    EXPECT_EQ(loaded.LoadFromStore(CVarcEditor::kReadEditCopy, "JR4"), 0);
    ASSERT_EQ(loaded.LoadFromStore(CVarcEditor::kReadStoredEntry, "JR4"), 1);
    EXPECT_EQ(loaded.EditedDeviceName(), "JR4");
    EXPECT_EQ(loaded.GetRouterCount(), 2);

    store.Put("JR4____________$", "[PL_PARAMS]\n 1, 2\n", "jr4");
    CJR4Editor edited;
    ASSERT_EQ(edited.LoadFromStore(CVarcEditor::kReadEditCopy, "JR4"), 1);
    // The edited name is the plain device name, not the padded name of the edit copy, and the copy
    // is gone once it has been loaded.
    EXPECT_EQ(edited.EditedDeviceName(), "JR4");
    EXPECT_EQ(edited.GetPlMaxPanels(), 2);
    EXPECT_FALSE(store.Has("JR4____________$"));

    CJR4Editor copy;
    copy.CopyFrom(loaded);
    EXPECT_EQ(WriteText(copy), Fixture("populated_model.txt"));
}

TEST(JR4ConfigText, RepeatedSourceKeyClosesTheSourceTableOnce)
{
    ScriptedMessageBoxResponder boxes;
    CJR4Editor model;
    // AddDevice accepts the second key 5; the duplicate is reported when the text is written.
    for (auto [key, name] : {std::pair{5, "A       "}, {7, "B       "}, {5, "C       "}, {9, "D       "}})
    {
        model.Sources().AddDevice(Device(key, name, "X   ", -1, -1, {}));
    }
    const std::string text = WriteText(model);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The Source ID 5  is duplicated"}));
    // Writing ends the source table at the duplicate: B is there, C is not, and D is lost too
    // although its key 9 is unique. The destination section and the end line still follow.
    EXPECT_NE(text.find("\"B       \""), std::string::npos);
    EXPECT_EQ(text.find("\"C       \""), std::string::npos);
    EXPECT_EQ(text.find("\"D       \""), std::string::npos);
    EXPECT_NE(text.find("[PHYS_DST_TABLE]"), std::string::npos);
    // Twelve is the length of the expected ending: one line break, nine characters of end line and
    // two more line breaks.
    EXPECT_EQ(text.substr(text.size() - 12), "\n[JR4_END]\n\n");
}

TEST(JR4ConfigText, BufferInTheWrongStateLeavesTheModelAsItWas)
{
    ScriptedMessageBoxResponder boxes;
    CJR4Editor model;
    model.SetPlMaxPanels(4);
    CBufferMgr buffer;
    // The read transfer is opened beforehand, so the parser's own attempt to open one is refused.
    // It still returns 1, and the message box is what reports the refusal.
    buffer.BeginTransfer(CBufferMgr::read);
    EXPECT_EQ(model.ParseConfig(buffer), 1);
    EXPECT_EQ(model.GetPlMaxPanels(), 4);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Error accessing transfer data buffer:  Try: Read  State: Read"}));
}

TEST(JR4ConfigText, CatalogueAndStoreObjectNames)
{
    FakeEditorStore store;
    store.Put("JR4", "", "jr4");
    store.Put("PANEL____ _____$", "", "kor32");
    // JR4 is absent from the catalogue but present in the store, which separates the two checks:
    // device names come from the catalogue, object names from the store. Matching is
    // case-sensitive and takes the whole name, and an edit copy does not count as a device.
    store.catalogue = {"PANEL1", "JR4____________$"};
    CJR4Editor model;
    EXPECT_EQ(model.IsCatalogueDeviceName("PANEL1"), 1);
    EXPECT_EQ(model.IsCatalogueDeviceName("JR4____________$"), 0);
    EXPECT_EQ(model.IsCatalogueDeviceName("panel1"), 0);
    EXPECT_EQ(model.IsStoreObjectName("JR4"), 1);
    EXPECT_EQ(model.IsStoreObjectName("JR"), 0);
    EXPECT_EQ(model.FindControllerName(), "JR4");
}

// Groups, categories, bins, routers, levels and alternate ports are written
// between quotes,
// taken out of any quotes at their ends, and read split at every comma: the
// refusal where they are typed lets through exactly the names that read
// back whole.
TEST(JR4ConfigText, QuotedNamesTheRefusalLetsThroughReadBackWholeAndNoOther)
{
    // A name split at a comma may change the number of records. Returning the count as text makes
    // such a result unequal to the names tried below, with no access to a missing first record.
    const auto onlyName = [](const auto& records)
    {
        return records.size() == 1 ? records.front().name : std::to_string(records.size()) + " records";
    };
    for (const std::string name : {"CAM", "C\"M", "C#[", "C;M", "C|M", "CA,M", ",", "\"CAM", "CAM\"", "\"CAM\""})
    {
        CJR4Editor model;
        GroupName group{-1, name, 2};
        model.AddGroup(group);
        CategoryName category{-1, name, 4, 9};
        model.AddCategory(category);
        BinSrcName bin{-1, name, 301};
        model.AddSourceBin(bin);
        model.AddRouter({0, name, "Digital Video", "Quorvale 400", 1, 0, 1, -1});
        model.AddLevel({1, name, "HD Video", 0, "0", "", 4095});
        model.AlternatePorts() = {{name, "127.0.0.1", 5001}};
        CJR4Editor reread;
        ParseText(reread, WriteText(model));
        // Each check compares two booleans, so it fails in both directions: when an allowed name
        // comes back altered and when a refused one comes back whole. For CAM both sides are true,
        // for CA,M both are false.
        const bool allowed = SeparatedFieldText::QuotedNameRefusal("name", name).empty();
        EXPECT_EQ(onlyName(reread.Groups().Table(CJR4GroupTables::kGroupTable).Records()) == name, allowed) << name;
        EXPECT_EQ(onlyName(reread.Categories().Records()) == name, allowed) << name;
        EXPECT_EQ(onlyName(reread.SourceBins().Records()) == name, allowed) << name;
        // The count is tested first, so the name at position 0 is asked for only when there is
        // exactly one router.
        EXPECT_EQ(reread.GetRouterCount() == 1 && reread.GetRouterName(0) == name, allowed) << name;
        EXPECT_EQ(reread.GetLevelCount() == 1 && reread.GetLevelName(0) == name, allowed) << name;
        EXPECT_EQ(onlyName(reread.AlternatePorts()) == name, allowed) << name;
    }
}
