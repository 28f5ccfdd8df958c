// zebqj's load of its flash files at start-up: the encoding base and pool
// (FlashInitFromImages, the in-memory form of FlashInitStage0) and the menu
// data built from them, freed again as a restart frees it. The input is:
//
//   bytes 0-5651  the base file (zeros for what the input lacks)
//   then          the start of the pool file; the rest of the loaded pool
//                 is 0xFF, as zebqjConfig leaves every byte no object covers

#include "FuzzPanelFolder.h"
#include "FuzzTarget.h"
#include "deviceData.h"
#include "flashdata.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <vector>

// After a menu build that failed zebqj pauses for a quarter of a second;
// the harness takes the failure without the pause.
extern "C" int usleep(useconds_t)
{
    return 0;
}

namespace
{

void LoadImages(const uint8_t* data, size_t size)
{
    static std::vector<uint8_t> base(FLASH_BASE_SIZE);
    static std::vector<uint8_t> pool(FLASH_POOL_LOAD_SIZE);
    const size_t baseBytes = std::min(size, base.size());
    std::memcpy(base.data(), data, baseBytes);
    std::memset(base.data() + baseBytes, 0, base.size() - baseBytes);
    const size_t poolBytes = std::min(size - baseBytes, pool.size());
    std::memcpy(pool.data(), data + baseBytes, poolBytes);
    std::memset(pool.data() + poolBytes, 0xFF, pool.size() - poolBytes);
    FlashInitFromImages(base.data(), base.size(), pool.data(), pool.size());
}

// The menu data as zebqj's start-up builds it (where MenuDataInit fails,
// zebqj ends with its fatal message).
void MenuDataBuild()
{
    MenuDataArraysAllocate();
    if (MenuDataVerify() != 0)
        MenuDataDefaultMenuBuild();
    else
        MenuDataInit();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzPanelFolderEnter();
    LoadImages(data, size);
    MenuDataBuild();
    MenuDataShutdown();
    return 0;
}
