// The reader of the NFS server's configuration (CNfsServerConfigParser and
// its tokenizer): the input as the configuration file "nfs.conf", and as
// "included.conf" beside it and in "nested/", "nested/nested/" and so on,
// one level deeper than the reader nests includes. Those are hard links of
// one file, written once per input, and the reader tells files apart by
// their path: an input that includes "nested/included.conf" nests itself to
// the depth limit, one that includes "included.conf" many times reaches the
// limit of files read, and one that includes "nfs.conf" or its own name
// meets the loop. Every export it finds names its folder.

#include "CNfsServerConfig.h"
#include "FuzzScratch.h"
#include "FuzzTarget.h"

#include <cstdlib>
#include <filesystem>

namespace
{

constexpr int kNestedLevels = 9;

void LinkNestedCopies()
{
    static const bool linked = []
    {
        const std::string included = FuzzScratch::WriteFile("included.conf", nullptr, 0);
        std::string folder = FuzzScratch::Folder();
        for (int level = 0; level < kNestedLevels; ++level)
        {
            folder += "nested/";
            std::filesystem::create_directory(folder);
            std::filesystem::create_hard_link(included, folder + "included.conf");
        }
        return true;
    }();
    (void)linked;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LinkNestedCopies();
    FuzzScratch::WriteFile("included.conf", data, size);
    for (const CNfsServerConfig::Export& exported :
         CNfsServerConfig::Exports(FuzzScratch::WriteFile("nfs.conf", data, size)))
        if (exported.hostPath.empty())
            std::abort();
    return 0;
}
