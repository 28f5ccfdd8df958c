/*
 * Fills the editor factory with one maker per panel class, each filed under its class name as
 * text. A maker captures nothing and builds a new editor on the heap at each request, so ownership
 * goes to whoever asked and no two requests share an editor.
 */
#include "KorEditorRegistry.h"

#include "CDymEditor.h"
#include "CEditorFactory.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "CKorSD16.h"
#include "CKorSXEditor.h"
#include "CKorXYEditor.h"

#include <memory>

namespace
{

template <class Editor>
void RegisterEditor(const char* editorClass)
{
    CEditorFactory::Register(editorClass, [] { return std::make_unique<Editor>(); });
}

} // namespace

void RegisterKorEditors()
{
    RegisterEditor<CKorSD16>("CKorSD16");
    RegisterEditor<CKorXYEditor>("CKorXYEditor");
    RegisterEditor<CKorMXEditor>("CKorMXEditor");
    RegisterEditor<CKorSXEditor>("CKorSXEditor");
    RegisterEditor<CKor32Editor>("CKor32Editor");
    RegisterEditor<CKor64Editor>("CKor64Editor");
    RegisterEditor<CKor2Editor>("CKor2Editor");
    RegisterEditor<CDymEditor>("CDymEditor");
}
