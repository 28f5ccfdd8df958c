// zebqjConfig's reader of the QJ configuration text (ReadConfigFile), which
// builds the encoding base and pool as it reads, then the base's file image.
// The text is read from memory and no flash file is written: the base is
// encoded into its image in memory, and the pool already is one. One
// encoding and pool serve every input; the pool bytes a text used are set
// back to the builder's 0xFF before the next one.

extern "C"
{
#include "configReader.h"
#include "zebqjConfig.h"
}

#include "FuzzConsole.h"
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// The program-wide state that zebqjConfig's entry owns; the harness stands
// in for that program.
volatile sig_atomic_t runFlag = 1;
uint32_t debugLevel = 0;

namespace
{

class Encoding
{
public:
    Encoding() : pool_(FLASH_POOL_WRITE_SIZE, 0xFF) {}

    // Empty, as cfgBuildWithMemory makes it, with the pool of the last text
    // put back to 0xFF.
    FLASH_STRUCT_ENCODING_DATA* Fresh()
    {
        std::memset(pool_.data(), 0xFF, std::min<size_t>(encoding_.flashHdrNextOffset, pool_.size()));
        encoding_ = FLASH_STRUCT_ENCODING_DATA{};
        encoding_.cfgDataPool = pool_.data();
        encoding_.cfgDataPoolSize = FLASH_POOL_WRITE_SIZE;
        FlashConfigInit(&encoding_);
        return &encoding_;
    }

private:
    std::vector<uint8_t> pool_;
    FLASH_STRUCT_ENCODING_DATA encoding_{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Encoding encoding;
    FuzzSilenceConsole();
    FLASH_STRUCT_ENCODING_DATA* built = encoding.Fresh();
    FILE* text = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (text == nullptr)
        return 0;
    const int read = ReadConfigFile(0, built, text);
    std::fclose(text);
    if (read == 1)
    {
        built->dataPresent = CONFIG_DATA_PRESENT_ENCODING;
        built->version = FLASH_ENCODING_VERSION;
        static uint8_t baseImage[FLASH_BASE_SIZE];
        FlashFile_BaseEncode(built, baseImage);
    }
    return 0;
}
