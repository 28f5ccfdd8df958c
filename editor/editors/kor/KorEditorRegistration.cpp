/*
 * Ties editor class names to functions that create the editors, so the factory must be filled here
 * before it is asked for one of these names.
 */
#include "KorEditorRegistration.h"

#include "CDymEditor.h"
#include "CEditorFactory.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "CKorSXEditor.h"

namespace
{

template <class Editor>
void Register(const char* editorClass)
{
    // Each call makes a new editor, owned by whoever receives the pointer.
    CEditorFactory::Register(editorClass, [] { return std::make_unique<Editor>(); });
}

} // namespace

void RegisterKorPanelEditors()
{
    Register<CKorMXEditor>("CKorMXEditor");
    Register<CKorSXEditor>("CKorSXEditor");
    Register<CKor32Editor>("CKor32Editor");
    Register<CKor64Editor>("CKor64Editor");
    Register<CKor2Editor>("CKor2Editor");
    Register<CDymEditor>("CDymEditor");
}
