// The reader of the NFS server's configuration (CNfsServerConfigParser and
// its tokenizer): the input as a configuration file, and once more as the
// file "included.conf" beside it, so that an input that includes that name
// nests itself to the include depth while one that includes its own name
// meets the loop. Every export it finds names its folder.

#include "CNfsServerConfig.h"
#include "FuzzScratch.h"
#include "FuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzScratch::WriteFile("included.conf", data, size);
    for (const CNfsServerConfig::Export& exported :
         CNfsServerConfig::Exports(FuzzScratch::WriteFile("nfs.conf", data, size)))
        if (exported.hostPath.empty())
            std::abort();
    return 0;
}
