// One source or destination entry of a QJ panel configuration loaded from
// its archive form, class tag first (CSrcDestDevQJ::Serialize).

#include "CSrcDestDevQJ.h"
#include "FuzzArchiveLoad.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSrcDestDevQJ entry;
    FuzzArchiveLoad<CSrcDestDevQJ>(entry).Check(data, size);
    return 0;
}
