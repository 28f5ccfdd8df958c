/*
 * Enters sixteen panel editor classes in CEditorFactory, each under its own class name as text.
 * RegisterAll hands each pair to the Register template, which gives the factory a maker that
 * builds a new editor on every call.
 */
#include "ZebEditorRegistry.h"

#include "CEditorFactory.h"
#include "CZeb1Editor.h"
#include "CZeb2Editor.h"
#include "CZeb32Editor.h"
#include "CZeb36Editor.h"
#include "CZeb48Editor.h"
#include "CZeb64Editor.h"
#include "CZeb72Editor.h"
#include "CZebMXEditor.h"
#include "CZebSXEditor.h"
#include "CZebXYEditor.h"
#include "CZebDTAEditor.h"
#include "CZebDTBEditor.h"
#include "CZebGPIOEditor.h"
#include "CZebMMAEditor.h"
#include "CZebMMBEditor.h"
#include "CZebUmdEditor.h"

namespace
{
// The class is given twice, as a type and as text, and the compiler does not compare the two: a
// pair that differs would make another editor than the one asked for.
template <class Editor>
void Register(const char* editorClass)
{
    CEditorFactory::Register(editorClass, [] { return std::make_unique<Editor>(); });
}
} // namespace

void ZebEditorRegistry::RegisterAll()
{
    Register<CZeb1Editor>("CZeb1Editor");
    Register<CZeb2Editor>("CZeb2Editor");
    Register<CZeb36Editor>("CZeb36Editor");
    Register<CZeb48Editor>("CZeb48Editor");
    Register<CZeb32Editor>("CZeb32Editor");
    Register<CZeb64Editor>("CZeb64Editor");
    Register<CZeb72Editor>("CZeb72Editor");
    Register<CZebMXEditor>("CZebMXEditor");
    Register<CZebSXEditor>("CZebSXEditor");
    Register<CZebXYEditor>("CZebXYEditor");
    Register<CZebDTAEditor>("CZebDTAEditor");
    Register<CZebDTBEditor>("CZebDTBEditor");
    Register<CZebMMAEditor>("CZebMMAEditor");
    Register<CZebMMBEditor>("CZebMMBEditor");
    Register<CZebGPIOEditor>("CZebGPIOEditor");
    Register<CZebUmdEditor>("CZebUmdEditor");
}
