// The lists of other systems that the editor imports, chosen by the first
// byte: another vendor's router configuration (its destination and source
// blocks read into a controller model), the older management software's
// four list files (the A form for *.qsm and *.qdm, the B form for *.psn and
// *.pdn; sources or destinations by the second byte) and an edited
// source/destination list in the editor's own editable form. One document
// and one model serve every input; the devices an input added go after it.

#include "CJR4Editor.h"
#include "CPdkToolbox.h"
#include "CRefusedImportNames.h"
#include "CVarcDoc.h"
#include "FuzzDocument.h"
#include "FuzzScratch.h"
#include "FuzzTarget.h"

#include <cstdlib>
#include <string>

namespace
{

enum Import
{
    kOtherVendor,
    kListA,
    kListB,
    kEditedList,
    kImportCount
};

// Two levels, so that the level codes of the lists resolve.
CJR4Editor& Model()
{
    static CJR4Editor* model = []
    {
        auto* made = new CJR4Editor();
        made->AddLevel(LevelConfigData{1, "VIDEO", "HD Video", 1, "0", "", 33});
        made->AddLevel(LevelConfigData{2, "AUDIO", "Digital Audio", 2, "0", "", -1});
        return made;
    }();
    return *model;
}

void EmptyModel()
{
    Model().Sources().RemoveAll();
    Model().Destinations().RemoveAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVarcDoc& document = FuzzDocument();
    if (size < 2)
        return 0;
    const int kind = data[1] % 2 == 0 ? CPdkToolbox::kSources : CPdkToolbox::kDestinations;
    const std::string path = FuzzScratch::WriteFile("import.txt", data + 2, size - 2);
    CRefusedImportNames refused;
    switch (data[0] % kImportCount)
    {
    case kOtherVendor:
        document.ParseDatatekFile(path, Model(), 0);
        break;
    case kListA:
        CPdkToolbox::ReadListA(path, Model(), kind, refused);
        break;
    case kListB:
        CPdkToolbox::ReadListB(path, Model(), kind, refused);
        break;
    default:
        document.ImportEditedSrcDestList(path);
        break;
    }
    EmptyModel();
    return 0;
}
