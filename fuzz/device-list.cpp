// The stored-device catalogue loaded from a document's archive
// (CDeviceList::Serialize); one catalogue serves every input, a load resets
// it first.

#include "CDeviceList.h"
#include "FuzzArchiveLoad.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CDeviceList list;
    FuzzArchiveLoad<CDeviceList>(list).Check(data, size);
    return 0;
}
