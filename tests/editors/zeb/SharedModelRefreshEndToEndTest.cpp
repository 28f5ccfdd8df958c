// A run over all panels reads the controller text once and refreshes every
// panel against that one model. This must store the same bytes as each
// panel reading the controller text for itself, whatever the editors before
// it did to the shared model.
#include "CEditorFactory.h"
#include "CVarcEditor.h"
#include "ZebEditorRegistry.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{

// One panel under test: its device name in the store, the model string that picks its editor, and
// the fixture handed to GoldenFor for its starting text.
struct StoredPanel
{
    const char* name;
    const char* model;
    const char* fixture;
};

// Every key-picture, keypad, grid and display editor, in store order.
constexpr StoredPanel kPanels[] = {
    {"P1", "ZEB-1", "zeb1-P1.txt"},     {"P36", "ZEB-36", "zeb36-P36.txt"},   {"P64", "ZEB-64", "zeb64-P64-stored.txt"},
    {"P72", "ZEB-72", "zeb72-P72.txt"}, {"PMX", "ZEB-MX", "zebmx-PMX.txt"},   {"PXY", "ZEB-XY", "zebxy-PXY.txt"},
    {"D1", "ZEBDTA", "zebdta-D1.txt"},  {"G1", "ZEB-GPIO", "zebgpio-G1.txt"}, {"U1", "ZEB-UMD", "zebumd-U1.txt"},
};

class SharedModelRefreshEndToEndTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        ZebEditorRegistry::RegisterAll();
        // The device is added before the save because the installation is stored under its name,
        // and the test later loads the shared model from there.
        ASSERT_GE(store.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 0);
        ASSERT_NE(installation.SaveToStore("Router"), 0);
        for (const StoredPanel& panel : kPanels)
            ASSERT_GE(store.AddDevice(panel.name, panel.model), 0) << panel.name;
        StoreOriginals();
    }

    // Puts the panels back to their golden texts. It runs in SetUp and again between the two
    // passes, so that the second refresh starts from the same bytes as the first and not from its
    // result.
    void StoreOriginals()
    {
        for (const StoredPanel& panel : kPanels)
            ASSERT_NE(store.WriteDeviceData(panel.name, GoldenFor(panel.fixture, panel.name)), 0) << panel.name;
    }

    std::map<std::string, std::string> StoredTexts()
    {
        std::map<std::string, std::string> texts;
        // Indexing the map makes the entry before the read, so the at() calls in the test find one
        // for each panel.
        for (const StoredPanel& panel : kPanels)
            store.ReadDeviceData(panel.name, texts[panel.name]);
        return texts;
    }

    static std::unique_ptr<CVarcEditor> EditorFor(const StoredPanel& panel)
    {
        std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(panel.model);
        EXPECT_NE(editor, nullptr) << panel.model;
        return editor;
    }
};

} // namespace

TEST_F(SharedModelRefreshEndToEndTest, OneSharedModelStoresWhatEachPanelsOwnReadStores)
{
    for (const StoredPanel& panel : kPanels)
        EXPECT_EQ(EditorFor(panel)->RefreshStoredEntry(panel.name), 1) << panel.name;
    const std::map<std::string, std::string> ownRead = StoredTexts();

    StoreOriginals();
    CJR4Editor shared;
    ASSERT_NE(shared.LoadFromStore(CVarcEditor::kReadStoredEntry, "Router"), 0);
    // The same model passes through nine editors in store order, so a change one of them makes to
    // it would show up in the text of a later panel.
    for (const StoredPanel& panel : kPanels)
        EXPECT_EQ(EditorFor(panel)->RefreshStoredEntryWith(panel.name, shared), 1) << panel.name;

    const std::map<std::string, std::string> sharedRead = StoredTexts();
    for (const StoredPanel& panel : kPanels)
    {
        // Two equal texts would also match if both passes had lost the sources, so the first
        // result must still hold a source name.
        EXPECT_NE(ownRead.at(panel.name).find("CAM"), std::string::npos) << panel.name << " lost its sources";
        EXPECT_EQ(sharedRead.at(panel.name), ownRead.at(panel.name)) << panel.name;
    }
}
