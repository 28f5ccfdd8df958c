/*
 * Checks that the QJ32 hotkey setup shows the stored flags and saves a changed one. OpenSetup
 * registers a handler for the dialog, opens it by its menu command and returns the ticks it found,
 * while StoredFlags reads the same flags from the settings file. The test unticks one box, looks
 * at the file, then opens the setup again to see the change.
 */
#include "CVarcDoc.h"
#include "DialogHands.h"
#include "EditorJourney.h"
#include "PanelCommandRules.h"
#include "QJHotKeyTable.h"
#include "TestFiles.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr const char* kCaption = "QJ32 Keyboard Shortcut Setup";
constexpr int kAltB = 32887;

// Panel > ZEB-QJ32 > QJ32 Panel Hotkeys right after the start, before any
// QJ panel was opened.
class PanelHotKeysJourney : public ::testing::Test, protected DialogHands
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    // Opens the setup, notes which boxes are ticked and lets the user act.
    std::vector<bool> OpenSetup(const std::function<void(QWidget&)>& act)
    {
        std::vector<bool> ticked;
        // The handler uses ticked and act by reference, so it has to run before this method
        // returns.
        WhenShown(kCaption,
                  [&](QWidget& setup)
                  {
                      // The ticks are read before act can change them, in the order of the table's
                      // entries.
                      for (const QJHotKeyTable::Entry& entry : QJHotKeyTable::Entries())
                          ticked.push_back(Control<QAbstractButton>(setup, entry.command).isChecked());
                      act(setup);
                  });
        EXPECT_TRUE(journey.Click(PanelCommandRules::kHotKeys));
        return ticked;
    }

    // The line of flags under "[HOTKEY_ENABLES]" in the settings file.
    static std::string StoredFlags()
    {
        const std::string text = ReadWholeFile(CVarcDoc::SettingsFilePath());
        const size_t section = text.find("[HOTKEY_ENABLES]");
        // When the heading is absent, this search starts at npos and finds nothing either, so the
        // check below covers both.
        const size_t rule = text.find("# -----------", section);
        if (section == std::string::npos || rule == std::string::npos)
            return {};
        const size_t line = text.find('\n', rule) + 1;
        // Stopping at either line-end character keeps a carriage return out of the result.
        return text.substr(line, text.find_first_of("\r\n", line) - line);
    }

    EditorJourney journey;
};

TEST_F(PanelHotKeysJourney, TheFirstOpeningShowsTheSettingsAndSavesWhatTheUserTicked)
{
    const std::vector<bool> first = OpenSetup(
        [](QWidget& setup)
        {
            ClickMark(setup, kAltB);
            Click(setup, IDOK);
        });
    EXPECT_EQ(first, std::vector<bool>(QJHotKeyTable::kCount, true)) << "the settings hold every shortcut on";
    EXPECT_EQ(StoredFlags(), "false,True,True,True,True,True,True,True,True,True,True,True,");

    std::vector<bool> expected(QJHotKeyTable::kCount, true);
    // The box clicked above belongs to the first entry, matching the single "false" that leads the
    // stored line.
    expected[0] = false;
    EXPECT_EQ(OpenSetup([](QWidget& setup) { Click(setup, IDCANCEL); }), expected) << "opened again";
}

} // namespace
