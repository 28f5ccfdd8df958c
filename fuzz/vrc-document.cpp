// The document file (.vrc) as the editor reads it (CVarcDoc::Serialize on
// a loading archive): the header fields by file version, then the data
// store's part, the names and the device catalogue, and a store object for
// each catalogued device the store lacks. A load that succeeds is stored and
// loaded again until the stored form is stable. One document serves every
// input, its system root and program folder in the scratch folder; the
// store objects an input added go after it.

#include "CArchive.h"
#include "CVarcDoc.h"
#include "FuzzDocument.h"
#include "FuzzTarget.h"

#include <cstdlib>
#include <string>

namespace
{

bool Load(CVarcDoc& document, const std::string& bytes)
{
    try
    {
        CArchive loading(bytes);
        document.Serialize(loading);
        return true;
    }
    catch (const CArchiveException&)
    {
        return false;
    }
}

std::string Store(CVarcDoc& document)
{
    CArchive storing;
    document.Serialize(storing);
    return storing.Bytes();
}

void RemoveAddedObjects(CVarcDoc& document)
{
    for (const std::string& name : document.dataStore.TakeDamage().missingDevices)
        document.dataStore.DeleteDeviceNoPrompt(name);
}

// A file older than version 5 loads with hex names off and is stored as the
// current version, which loads with them on: stability counts from the
// second store on.
void CheckStable(CVarcDoc& document)
{
    const std::string first = Store(document);
    if (!Load(document, first))
        std::abort();
    const std::string second = Store(document);
    if (!Load(document, second) || Store(document) != second)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVarcDoc& document = FuzzDocument();
    if (Load(document, std::string(reinterpret_cast<const char*>(data), size)))
        CheckStable(document);
    RemoveAddedObjects(document);
    document.dataStore.ResetDeviceList();
    return 0;
}
