// The panel texts the panel editors read back from the record store, one of
// the 31 panel models chosen by the first byte: the model's editor builds
// its key layout, reads the rest of the input as its stored text, writes its
// own text, and a second editor of the model reads that and writes it
// again; both written texts must be equal (for the ZEB-32 the second and a
// third). The editors are made once per process; building the key layout
// empties one before each read.
//
// With the argument -seeds=<folder> the program writes each model's text as
// a fresh editor writes it, and ends.

#include "CEditorFactory.h"
#include "CKorEditor.h"
#include "FuzzConsole.h"
#include "FuzzScratch.h"
#include "FuzzSilentBoxes.h"
#include "FuzzTarget.h"
#include "KorEditorRegistry.h"
#include "ProgramFolder.h"
#include "ZebEditorRegistry.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace
{

const char* const kModels[] = {"KOR-32",   "KOR-2",  "KOR-64/8", "KOR-XY/16", "KOR-SD16", "KOR-MX/16", "KOR-SX/16",
                               "ZEB-1",    "ZEB-2",  "ZEB-UMD",  "ZEB-XY",    "ZEB-MX",   "ZEB-SX",    "ZEB-36",
                               "ZEB-36-2", "ZEB-72", "ZEB-72-2", "ZEBMMA",    "ZEBMMB",   "ZEB-GPIO",  "ZEBDTA",
                               "ZEBDTB",   "DYM-30", "DYM-1600", "DYM-16160", "BE-4",     "DYMD",      "ZEB-64",
                               "ZEB-128",  "ZEB-48", "ZEB-32"};
constexpr size_t kModelCount = std::size(kModels);

std::unique_ptr<CKorEditor> Make(size_t model)
{
    std::unique_ptr<CVarcEditor> made = CEditorFactory::Create(kModels[model]);
    if (dynamic_cast<CKorEditor*>(made.get()) == nullptr)
        std::abort(); // every panel model has a panel editor
    return std::unique_ptr<CKorEditor>(static_cast<CKorEditor*>(made.release()));
}

// The first and the second editor of a model.
struct ModelEditors
{
    std::unique_ptr<CKorEditor> first;
    std::unique_ptr<CKorEditor> second;
};

ModelEditors& EditorsOf(size_t model)
{
    static std::array<ModelEditors, kModelCount> editors;
    ModelEditors& pair = editors[model];
    if (!pair.first)
        pair = {Make(model), Make(model)};
    return pair;
}

void ReadBack(CKorEditor& editor, const std::string& path, const std::string& written, std::string& text)
{
    editor.BuildKeyLayout();
    editor.ParseConfigFile(path);
    editor.WriteConfigFile(written, "P1");
    FuzzScratch::ReadFile(written, text);
}

void WriteSeeds(const std::string& folder)
{
    for (size_t m = 0; m < kModelCount; ++m)
    {
        std::unique_ptr<CKorEditor> editor = Make(m);
        editor->BuildKeyLayout();
        const std::string path = FuzzScratch::Folder() + "seed.txt";
        editor->WriteConfigFile(path, "P1");
        std::ifstream text(path, std::ios::binary);
        std::ofstream(folder + "/seed-model-" + std::to_string(m), std::ios::binary) << char(m) << text.rdbuf();
    }
}

void Prepare()
{
    static const bool prepared = []
    {
        FuzzSilenceConsole();
        FuzzAnswerBoxesSilently();
        ProgramFolder::Override(VARC_PROGRAM_FOLDER);
        RegisterKorEditors();
        ZebEditorRegistry::RegisterAll();
        return true;
    }();
    (void)prepared;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Prepare();
    if (*argc > 1 && std::strncmp((*argv)[1], "-seeds=", 7) == 0)
    {
        WriteSeeds((*argv)[1] + 7);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Prepare();
    if (size < 1)
        return 0;
    ModelEditors& editors = EditorsOf(data[0] % kModelCount);
    const std::string input = FuzzScratch::WriteFile("panel.txt", data + 1, size - 1);
    static const std::string once = FuzzScratch::Folder() + "once.txt";
    static const std::string twice = FuzzScratch::Folder() + "twice.txt";
    static const std::string thrice = FuzzScratch::Folder() + "thrice.txt";
    // Kept from input to input, so that their room is made once.
    static std::string written;
    static std::string rewritten;
    ReadBack(*editors.first, input, once, written);
    ReadBack(*editors.second, once, twice, rewritten);
    // A ZEB-32 reads key functions from a text made elsewhere but never writes
    // them, so only its second written text is a fixed point.
    if (std::strcmp(kModels[data[0] % kModelCount], "ZEB-32") == 0)
    {
        written.swap(rewritten);
        ReadBack(*editors.first, twice, thrice, rewritten);
    }
    if (rewritten != written)
        std::abort();
    return 0;
}
