/*
 * Checks how the editor factory finds the table entry of a model name, and how a maker registered
 * under an editor class name serves the models of that class. Registrations outlast the call that
 * makes them, so the second test removes its own at the end.
 */
#include "CEditorFactory.h"

#include <gtest/gtest.h>

namespace
{

// Carries the tag of the maker that built it, which shows the test whose registration was used.
class RecordingEditor : public CVarcEditor
{
public:
    explicit RecordingEditor(std::string madeAs) : madeAs(std::move(madeAs)) {}
    std::string madeAs;
};

} // namespace

TEST(CEditorFactoryTest, ModelTableMatchesExactTexts)
{
    struct Case
    {
        const char* model;
        const char* editorClass;
        CEditorFactory::Refresh refresh;
    };
    const Case cases[] = {
        {"KOR-64/8", "CKor64Editor", CEditorFactory::kRefreshByEditor},
        {"ZEB-72-2", "CZeb72Editor", CEditorFactory::kRefreshByEditor},
        {"BE-4", "CDymEditor", CEditorFactory::kRefreshByEditor},
        {"ZEB-192", "CZeb64Editor", CEditorFactory::kExportFromStore},
        {"PRE-DEFINED", "CJR4Editor", CEditorFactory::kControllerLoadSave},
        {"ZEB-QJ16", "QJManager", CEditorFactory::kQJRequest},
    };
    for (const Case& c : cases)
    {
        const CEditorFactory::Model* model = CEditorFactory::FindModel(c.model);
        ASSERT_NE(model, nullptr) << c.model;
        EXPECT_STREQ(model->editorClass, c.editorClass);
        EXPECT_EQ(model->refresh, c.refresh);
    }
    // The lookup takes exact names only: lower case, a trailing blank, an empty name and a
    // shortened name each find nothing.
    for (const char* unknown : {"zeb-1", "ZEB-1 ", "", "ZEB-16"})
        EXPECT_EQ(CEditorFactory::FindModel(unknown), nullptr) << unknown;
}

TEST(CEditorFactoryTest, RegisteredClassIsMadeForEachOfItsModels)
{
    ASSERT_TRUE(CEditorFactory::Register("CZeb36Editor", [] { return std::make_unique<RecordingEditor>("36"); }));
    // The class name is already taken, so this maker is refused; the tag 36 checked below proves
    // that the first one stays in place.
    EXPECT_FALSE(CEditorFactory::Register("CZeb36Editor", [] { return std::make_unique<RecordingEditor>("other"); }));

    for (const char* model : {"ZEB-36", "ZEB-36-2"})
    {
        auto editor = CEditorFactory::Create(model);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(static_cast<RecordingEditor&>(*editor).madeAs, "36");
    }
    EXPECT_EQ(CEditorFactory::Create("ZEB-72"), nullptr);
    EXPECT_EQ(CEditorFactory::Create("NOT-A-MODEL"), nullptr);
    CEditorFactory::Unregister("CZeb36Editor");
    EXPECT_EQ(CEditorFactory::Create("ZEB-36"), nullptr);
}
