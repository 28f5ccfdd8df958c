/*
 * Makes a new editor for a device model in two steps: a fixed table turns the model text into a
 * class name, and a registry filled at run time turns the class name into a creator. Several
 * models can share one class, so one registration may serve many table rows. A class must be
 * registered before Create can make it. The mutex guards the registry alone, as the table is
 * constant.
 */
#include "CEditorFactory.h"

#include <map>
#include <mutex>

namespace
{

// Models are compared as whole strings, so "ZEB-36" and "ZEB-36-2" need a row each although both
// lead to CZeb36Editor. Class names must be spelled exactly as they are registered, and a repeated
// model text would be shadowed by its first row.
constexpr CEditorFactory::Model kModels[] = {
    {"KOR-32", "CKor32Editor", CEditorFactory::kRefreshByEditor},
    {"KOR-2", "CKor2Editor", CEditorFactory::kRefreshByEditor},
    {"KOR-64/8", "CKor64Editor", CEditorFactory::kRefreshByEditor},
    {"KOR-XY/16", "CKorXYEditor", CEditorFactory::kRefreshByEditor},
    {"KOR-SD16", "CKorSD16", CEditorFactory::kRefreshByEditor},
    {"KOR-MX/16", "CKorMXEditor", CEditorFactory::kRefreshByEditor},
    {"KOR-SX/16", "CKorSXEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-1", "CZeb1Editor", CEditorFactory::kRefreshByEditor},
    {"ZEB-2", "CZeb2Editor", CEditorFactory::kRefreshByEditor},
    {"ZEB-UMD", "CZebUmdEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-XY", "CZebXYEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-MX", "CZebMXEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-SX", "CZebSXEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-36", "CZeb36Editor", CEditorFactory::kRefreshByEditor},
    {"ZEB-36-2", "CZeb36Editor", CEditorFactory::kRefreshByEditor},
    {"ZEB-72", "CZeb72Editor", CEditorFactory::kRefreshByEditor},
    {"ZEB-72-2", "CZeb72Editor", CEditorFactory::kRefreshByEditor},
    {"ZEBMMA", "CZebMMAEditor", CEditorFactory::kRefreshByEditor},
    {"ZEBMMB", "CZebMMBEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-GPIO", "CZebGPIOEditor", CEditorFactory::kRefreshByEditor},
    {"ZEBDTA", "CZebDTAEditor", CEditorFactory::kRefreshByEditor},
    {"ZEBDTB", "CZebDTBEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-30", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-40", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-1600", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-1602", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-260", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-1605", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-1610", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-16160", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"BE-4", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYMD", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"DYM-1910", "CDymEditor", CEditorFactory::kRefreshByEditor},
    {"ZEB-64", "CZeb64Editor", CEditorFactory::kExportFromStore},
    {"ZEB-128", "CZeb64Editor", CEditorFactory::kExportFromStore},
    {"ZEB-192", "CZeb64Editor", CEditorFactory::kExportFromStore},
    {"ZEB-48", "CZeb48Editor", CEditorFactory::kExportFromStore},
    {"ZEB-32", "CZeb32Editor", CEditorFactory::kExportFromStore},
    {"JR4-REV-02", "CJR4Editor", CEditorFactory::kControllerLoadSave},
    {"JR4-TOV3", "CJR4Editor", CEditorFactory::kControllerLoadSave},
    {"PRE-DEFINED", "CJR4Editor", CEditorFactory::kControllerLoadSave},
    {"ZEB-QJ32", "QJManager", CEditorFactory::kQJRequest},
    {"ZEB-QJ80", "QJManager", CEditorFactory::kQJRequest},
    {"ZEB-QJ16", "QJManager", CEditorFactory::kQJRequest},
};

std::mutex g_lock;

// The map is built on the first call, so a registration during static initialisation finds it
// ready. Callers hold g_lock for as long as they use the reference.
std::map<std::string, CEditorFactory::Creator>& Creators()
{
    static std::map<std::string, CEditorFactory::Creator> creators;
    return creators;
}

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it.
const CEditorFactory::Model* CEditorFactory::FindModel(const std::string& model)
{
    for (const Model& entry : kModels)
        if (model == entry.model)
            return &entry;
    return nullptr;
}

bool CEditorFactory::Register(const std::string& editorClass, Creator creator)
{
    std::lock_guard<std::mutex> guard(g_lock);
    // emplace leaves an existing entry untouched; replacing a creator takes an Unregister first.
    return Creators().emplace(editorClass, std::move(creator)).second;
}

void CEditorFactory::Unregister(const std::string& editorClass)
{
    std::lock_guard<std::mutex> guard(g_lock);
    Creators().erase(editorClass);
}

std::unique_ptr<CVarcEditor> CEditorFactory::Create(const std::string& model)
{
    const Model* entry = FindModel(model);
    return entry != nullptr ? CreateByClass(entry->editorClass) : nullptr;
}

std::unique_ptr<CVarcEditor> CEditorFactory::CreateByClass(const std::string& editorClass)
{
    // The creator is copied under the lock and called after its release. A creator that uses the
    // factory itself then does not deadlock on the non-recursive mutex, and an Unregister
    // meanwhile cannot destroy the function being run.
    Creator creator;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto found = Creators().find(editorClass);
        if (found == Creators().end())
            return nullptr;
        creator = found->second;
    }
    return creator();
}
