/*
 * Fills the working view's table with one page creator for each panel model. Registering builds no
 * editor: the table keeps a creator, and running it with a view makes a new editor wrapped in a
 * CPanelEditorPage. Two models use a second kind of creator, which also enters the editor in the
 * shared editor table and connects it to a source grid of the view.
 */
#include "CDymEditor.h"
#include "CGridWidget.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "CKorSD16.h"
#include "CKorSXEditor.h"
#include "CKorXYEditor.h"
#include "CPanelEditorPage.h"
#include "CWorkingView.h"
#include "CWorkingViewEditors.h"
#include "CWorkingViewTable.h"
#include "CZeb1Editor.h"
#include "CZeb2Editor.h"
#include "CZeb32Editor.h"
#include "CZeb36Editor.h"
#include "CZeb48Editor.h"
#include "CZeb64Editor.h"
#include "CZeb72Editor.h"
#include "CZebDTAEditor.h"
#include "CZebDTBEditor.h"
#include "CZebGPIOEditor.h"
#include "CZebMMAEditor.h"
#include "CZebMMBEditor.h"
#include "CZebMXEditor.h"
#include "CZebSXEditor.h"
#include "CZebUmdEditor.h"
#include "CZebXYEditor.h"

namespace
{

// The returned lambda captures nothing, so the editor type alone tells one creator from another.
// The page takes ownership of the new editor.
template <class Editor>
CWorkingViewTable::Creator PanelPage()
{
    return [](CWorkingView& view)
    {
        return std::make_unique<CPanelEditorPage>(view, std::make_unique<Editor>());
    };
}

// The ZEB-48 and ZEB-32 show their source slots in the view's source grid
// of their model, made anew as each of their tabs opens; the grid's
// commands reach the editor through the view's editor table.
template <class Editor>
CWorkingViewTable::Creator SourceGridPanelPage(const char* model, CWorkingViewGrids::Grid grid)
{
    // Model and grid are captured by value because the creator outlives this call. The model is a
    // bare pointer, so its text must live as long as the creator, as a string literal does.
    return [model, grid](CWorkingView& view)
    {
        auto editor = std::make_unique<Editor>();
        // The editor table gets a plain pointer while the page becomes the owner. This has to come
        // before the move below, which leaves the local pointer empty.
        CWorkingViewEditors::Instance().SetSourceEditor(model, editor.get());
        return std::make_unique<CPanelEditorPage>(view, std::move(editor),
                                                  [grid](CKorEditor& opened, CWorkingView& shown)
                                                  {
                                                      CGridWidget* widget = shown.Grid(grid);
                                                      // The cast holds because this callback is handed to
                                                      // the same page as the Editor made above. A view
                                                      // without that grid widget gives the editor a null
                                                      // grid.
                                                      static_cast<Editor&>(opened).SetSourceGrid(
                                                          widget != nullptr ? &widget->Grid() : nullptr);
                                                  });
    };
}

} // namespace

void RegisterPanelEditorPages(CWorkingViewTable& table)
{
    table.Register("KOR-SD16", PanelPage<CKorSD16>());
    table.Register("KOR-XY/16", PanelPage<CKorXYEditor>());
    table.Register("KOR-MX/16", PanelPage<CKorMXEditor>());
    table.Register("KOR-SX/16", PanelPage<CKorSXEditor>());
    table.Register("KOR-32", PanelPage<CKor32Editor>());
    table.Register("KOR-64/8", PanelPage<CKor64Editor>());
    table.Register("KOR-2", PanelPage<CKor2Editor>());
    table.Register("DYM-16160", PanelPage<CDymEditor>());
    table.Register("ZEB-1", PanelPage<CZeb1Editor>());
    table.Register("ZEB-2", PanelPage<CZeb2Editor>());
    table.Register("ZEB-36", PanelPage<CZeb36Editor>());
    table.Register("ZEB-64", PanelPage<CZeb64Editor>());
    // The model name is given twice, first as the key of the page and then as the key in the
    // editor table.
    table.Register("ZEB-48", SourceGridPanelPage<CZeb48Editor>("ZEB-48", CWorkingViewGrids::kZeb48Sources));
    table.Register("ZEB-32", SourceGridPanelPage<CZeb32Editor>("ZEB-32", CWorkingViewGrids::kZeb32Sources));
    table.Register("ZEB-72", PanelPage<CZeb72Editor>());
    table.Register("ZEB-MX", PanelPage<CZebMXEditor>());
    table.Register("ZEB-SX", PanelPage<CZebSXEditor>());
    table.Register("ZEB-XY", PanelPage<CZebXYEditor>());
    table.Register("ZEBDTA", PanelPage<CZebDTAEditor>());
    table.Register("ZEBDTB", PanelPage<CZebDTBEditor>());
    table.Register("ZEBMMA", PanelPage<CZebMMAEditor>());
    table.Register("ZEBMMB", PanelPage<CZebMMBEditor>());
    table.Register("ZEB-GPIO", PanelPage<CZebGPIOEditor>());
    table.Register("ZEB-UMD", PanelPage<CZebUmdEditor>());
}
