#include "CDeviceListCtrl.h"
#include "CKorEditor.h"
#include "CVarcDoc.h"
#include "EditorJourney.h"
#include "LargestInstallation.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <signal.h>

namespace
{

// Enough panels for a stop that stores many again: a panel stored again at
// the stop bears the day of the stop, so the texts show which of them were.
constexpr int kPanels = 26;
constexpr int kNameColumn = 2;

// The day the panels' texts were written on, which a text stored again
// replaces with today's.
std::time_t StoredDay()
{
    return 1797163200;
}

// A source renamed in its cell of the Sources page, not saved, when the
// system stops the editor.
struct RenameCase
{
    const char* name;
    std::string source;
    bool heldByEveryPanel;
};

void PrintTo(const RenameCase& rename, std::ostream* out)
{
    *out << rename.name;
}

// The controller of the largest installation with some of its panels,
// which hold the same sources, in a root of the test's own.
class StopAfterASourceRename : public ::testing::TestWithParam<RenameCase>
{
public:
    StopAfterASourceRename()
    {
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        ProgramFolder::Override(varc_build::kBinDir);
        CKorEditor::SetDateClock(&StoredDay);
        document = bench_model::SaveLargestInstallation(dir.Path() / "installation", kPanels);
        CKorEditor::SetDateClock(nullptr);
        ProgramFolder::Override("");
    }

    static std::string NewName(std::string name)
    {
        name.back() = name.back() == '9' ? '8' : '9';
        return name;
    }

    static int RowOf(CDeviceListCtrl& list, const std::string& name)
    {
        for (int row = 0; row < list.RowCount(); ++row)
            if (list.CellText(row, kNameColumn) == name)
                return row;
        return -1;
    }

    static std::map<std::string, std::string> PanelTexts(CVarcDoc& document)
    {
        std::map<std::string, std::string> texts;
        for (int panel = 0; panel < kPanels; ++panel)
        {
            const std::string name = bench_model::PanelName(panel);
            document.dataStore.ReadDeviceData(name, texts[name]);
        }
        return texts;
    }

    TestTempDir dir;
    std::string document;
};

// The stop saves the typed name as leaving the page with Yes would and
// stores again the panels that name the source, nothing else; after a
// start that keeps the work every panel shows what a Save would have given.
TEST_P(StopAfterASourceRename, StoresAgainOnlyThePanelsNamingTheSourceAndKeepsTheRename)
{
    ASSERT_FALSE(document.empty());
    const std::string renamed = NewName(GetParam().source);
    EditorJourney journey(document, {});
    ASSERT_EQ(journey.StartedOn(), document) << journey.MessageTexts();
    const std::map<std::string, std::string> before = PanelTexts(journey.Document());
    CDeviceListCtrl* list = journey.ShownList("Sources");
    ASSERT_NE(list, nullptr);
    const int row = RowOf(*list, GetParam().source);
    ASSERT_GE(row, 0);
    journey.TypeIntoCell(*list, row, kNameColumn, QString::fromStdString(renamed), Qt::Key_Return);

    ASSERT_TRUE(journey.EndBySignal(SIGTERM)) << journey.MessageTexts();
    journey.RestartOnAnswering(document, IDNO);

    const std::map<std::string, std::string> after = PanelTexts(journey.Document());
    for (const auto& [panel, text] : after)
    {
        SCOPED_TRACE(panel);
        if (!GetParam().heldByEveryPanel)
        {
            EXPECT_EQ(text, before.at(panel)) << "a panel that does not name the source is not stored again";
            continue;
        }
        EXPECT_NE(text.find(renamed), std::string::npos);
        EXPECT_EQ(text.find(GetParam().source), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, StopAfterASourceRename,
                         ::testing::Values(RenameCase{"HeldByEveryPanel", bench_model::HeldSource(0), true},
                                           RenameCase{"HeldByNoPanel", "G01    1", false}),
                         [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

} // namespace
