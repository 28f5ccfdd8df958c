#include "CKor32Editor.h"
#include "KorEditorFixture.h"

using namespace KorGoldenText;

namespace
{

const std::string kBlankSystem(20, ' ');

class Kor32EditorTest : public KorEditorFixture<CKor32Editor>
{
protected:
    void SetUp() override { Open("K32", "KOR-32"); }
};

std::string Left(int value)
{
    char column[8];
    std::snprintf(column, sizeof column, ",%-4d", value);
    return column;
}

std::string LeftColumns(int key, std::initializer_list<int> levels)
{
    std::string text;
    for (int level = 1; level <= 16; ++level)
        text += Left(std::find(levels.begin(), levels.end(), level) != levels.end() ? key : -1);
    return text;
}

} // namespace

TEST_F(Kor32EditorTest, EmptyPanelWritesEveryPlaceholder)
{
    ExpectText(Banner() + FlashVersion(kBlankSystem, kDate) + LevelMap() + Sources() + Placeholder(16) + "\n" +
               Outputs() + Placeholder(16) + "\n\n" + KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
               "        ,    ,  ,Y\n\n" + KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") +
               "        ,    ,  ,Y\n\n" + EndWithoutBlank());
}

TEST_F(Kor32EditorTest, PopulatedPanelListsItsSourcesKeysAndDefaultDestination)
{
    editor.keyList.SetExtraText(3, 1, "CAM   01");
    editor.keyList.SetExtraText(4, 1, "VTR   01");
    editor.keyList.SetExtraText(22, 1, "SAT    1");
    editor.SetDefaultDestination("MON   01");
    ExpectText(Banner() + FlashVersion(kBlankSystem, kDate) + LevelMap() + Sources() + "CAM   01,C 01" +
               LeftColumns(1, {1, 2}) + "\nVTR   01,V 01" + LeftColumns(3, {1, 3}) + "\nSAT    1,S  1" +
               LeftColumns(4, {1}) + "\n\n" + Outputs() + "MON   01,M 01" + LeftColumns(1, {1}) + "\n\n\n" +
               KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
               "CAM   01,C 01,26,Y\nVTR   01,V 01,27,Y\nSAT    1,S  1,41,Y\n\n\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "MON   01,M 01,22,Y\n\n\n" + EndWithoutBlank());
    ExpectRoundTrip();
    ExpectSameTextWithView();
}
