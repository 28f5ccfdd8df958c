#include "KorEditorRegistry.h"

#include "CEditorFactory.h"
#include "CKorSD16.h"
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
}
