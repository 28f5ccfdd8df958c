// The QJ archives the editor reads back from the record store, chosen by
// the first byte: a panel's object graph (model ZEB-QJ32, -QJ80 or -QJ16 by
// the second byte), the layout catalogue and the crosspoint lists. A load
// that succeeds is stored, loaded again and stored again: both stored forms
// must be equal. The editors are built once per process and emptied before
// each load, as the editor does when it reads another panel.
//
// With the argument -seeds=<folder> the program writes each archive as a
// freshly made panel, catalogue and list store it, and ends.

#include "CArchive.h"
#include "CCfgLayoutEditor.h"
#include "CCfgQJ32Editor.h"
#include "CXPointListEditor.h"
#include "FuzzConsole.h"
#include "FuzzSilentBoxes.h"
#include "FuzzTarget.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace
{

enum Archive
{
    kPanelGraph,
    kLayoutCatalogue,
    kCrosspointLists,
    kArchiveCount
};

const char* const kModels[] = {"ZEB-QJ32", "ZEB-QJ80", "ZEB-QJ16"};
constexpr size_t kModelCount = std::size(kModels);

struct Editors
{
    Editors()
    {
        for (size_t m = 0; m < kModelCount; ++m)
            panels[m] = std::make_unique<CCfgQJ32Editor>(kModels[m]);
    }

    std::array<std::unique_ptr<CCfgQJ32Editor>, kModelCount> panels;
    CCfgLayoutEditor layouts;
    CXPointListEditor lists;
};

Editors& TheEditors()
{
    static Editors editors;
    return editors;
}

using Serializer = std::function<void(CArchive&)>;

bool Loaded(const std::string& bytes, const Serializer& reset, const Serializer& serialize)
{
    try
    {
        CArchive loading(bytes);
        reset(loading);
        serialize(loading);
        return true;
    }
    catch (const CArchiveException&)
    {
        return false;
    }
}

std::string Stored(const Serializer& serialize)
{
    CArchive storing;
    serialize(storing);
    return storing.Bytes();
}

// A panel graph of the older form keeps the table ids it holds when read,
// while the current form gives them again on every read: its first store
// may differ from a load of itself, so panel graphs are compared from the
// second store on, as the editor's own round trip is.
void RoundTrip(const std::string& bytes, const Serializer& reset, const Serializer& serialize, int settlingStores)
{
    if (!Loaded(bytes, reset, serialize))
        return;
    std::string stored = Stored(serialize);
    for (int store = 0; store < settlingStores; ++store)
    {
        if (!Loaded(stored, reset, serialize))
            std::abort();
        stored = Stored(serialize);
    }
    if (!Loaded(stored, reset, serialize) || Stored(serialize) != stored)
        std::abort();
}

void Check(uint8_t archive, uint8_t model, const std::string& bytes)
{
    Editors& editors = TheEditors();
    if (archive == kPanelGraph)
    {
        CCfgQJ32Editor& panel = *editors.panels[model % kModelCount];
        RoundTrip(
            bytes, [&](CArchive&) { panel.ResetModel(); }, [&](CArchive& a) { panel.SerializeGraph(a); }, 1);
    }
    else if (archive == kLayoutCatalogue)
    {
        RoundTrip(
            bytes, [&](CArchive&) { editors.layouts.Clear(); }, [&](CArchive& a) { editors.layouts.Serialize(a); }, 0);
    }
    else
    {
        RoundTrip(
            bytes, [&](CArchive&) { editors.lists.Reset(); }, [&](CArchive& a) { editors.lists.Serialize(a); }, 0);
    }
}

void WriteSeed(const std::string& folder, const std::string& name, uint8_t archive, uint8_t model,
               const Serializer& serialize)
{
    std::ofstream(folder + "/seed-" + name, std::ios::binary) << char(archive) << char(model) << Stored(serialize);
}

void WriteSeeds(const std::string& folder)
{
    for (uint8_t m = 0; m < kModelCount; ++m)
    {
        CCfgQJ32Editor panel(kModels[m]);
        panel.SetName("P1");
        panel.AddPanel("P1");
        WriteSeed(folder, kModels[m], kPanelGraph, m, [&](CArchive& a) { panel.SerializeGraph(a); });
    }
    CCfgLayoutEditor layouts;
    layouts.BuildCatalogue();
    WriteSeed(folder, "layouts", kLayoutCatalogue, 0, [&](CArchive& a) { layouts.Serialize(a); });
    CXPointListEditor lists;
    WriteSeed(folder, "crosspoint-lists", kCrosspointLists, 0, [&](CArchive& a) { lists.Serialize(a); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSilenceConsole();
    FuzzAnswerBoxesSilently();
    if (*argc > 1 && std::strncmp((*argv)[1], "-seeds=", 7) == 0)
    {
        WriteSeeds((*argv)[1] + 7);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSilenceConsole();
    FuzzAnswerBoxesSilently();
    if (size < 2)
        return 0;
    Check(data[0] % kArchiveCount, data[1], std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    return 0;
}
