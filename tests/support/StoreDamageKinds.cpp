/*
 * Builds a table of named ways to spoil a store folder, each a function that a test runs on its
 * own copy of the path. The cruder kinds overwrite, shorten or remove whole files. The finer ones
 * go through ChangeBlocks, which reads the block file, picks a chain of blocks with
 * DeviceDataChain, and patches bytes at a place the kind works out. Nothing depends on chance, so
 * a failing test fails the same way again.
 */
#include "StoreDamageKinds.h"

#include "TestFiles.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>

namespace
{

namespace fs = std::filesystem;

void Randomize(const fs::path& file)
{
    // The noise has the old file's length, so the size alone does not give the damage away.
    WriteWholeFile(file.string(), NoiseBytes(fs::file_size(file)));
}

constexpr size_t kBlockSize = 1024;
constexpr size_t kNextField = 7;
constexpr size_t kNameField = 11;

// An 8-byte file header comes before the blocks: block 2 starts at 8 + 2 * 1024 = 2056.
size_t BlockStart(uint32_t block)
{
    return 8 + kBlockSize * block;
}

uint32_t NextOf(const std::string& blocks, uint32_t block)
{
    // The pointer is stored with its highest byte first: 00 00 01 02 gives block 258.
    uint32_t next = 0;
    for (size_t k = 0; k < 4; ++k)
        next = next << 8 | uint8_t(blocks[BlockStart(block) + kNextField + k]);
    return next;
}

// The first block of the data entry (name ending in "r") that lies last in
// the file among those of more than one block: a device's configuration.
uint32_t DeviceDataChain(const std::string& blocks)
{
    uint32_t found = UINT32_MAX;
    // The condition lets only blocks that lie whole in the file be read; a partial one at the end
    // is passed over.
    for (uint32_t block = 0; BlockStart(block + 1) <= blocks.size(); ++block)
    {
        // c_str() ends the name at its first zero byte, so padding does not hide the last letter
        // from the test below.
        const std::string name = blocks.substr(BlockStart(block) + kNameField, 32).c_str();
        if ((blocks[BlockStart(block) + 4] & 1) != 0 && name.ends_with('r') && NextOf(blocks, block) < 0xFFFFFFFE)
            found = block;
    }
    if (found == UINT32_MAX)
        throw std::runtime_error("no data entry of more than one block");
    return found;
}

// Changes the block file's bytes from `offset` on, the chosen chain's first
// block given to `where`.
void ChangeBlocks(const fs::path& store,
                  const std::function<std::pair<size_t, std::string>(const std::string&, uint32_t)>& where)
{
    const std::string path = (store / "varcdatastore.dat").string();
    std::string blocks = ReadWholeFile(path);
    const auto [offset, bytes] = where(blocks, DeviceDataChain(blocks));
    // Clipped at the end of the file, so the patch replaces bytes and does not lengthen the file.
    blocks.replace(offset, std::min(bytes.size(), blocks.size() - offset), bytes);
    WriteWholeFile(path, blocks);
}

} // namespace

std::vector<StoreDamageKind> DamagedStoreFiles()
{
    return {
        {"random index",
         [](const fs::path& store)
         {
             Randomize(store / "varcdatastore.ndx");
         }},
        {"random directory",
         [](const fs::path& store)
         {
             Randomize(store / "varcdatastore.dir");
         }},
        {"block file cut in half",
         [](const fs::path& store)
         {
             const std::string blocks = ReadWholeFile((store / "varcdatastore.dat").string());
             WriteWholeFile((store / "varcdatastore.dat").string(), blocks.substr(0, blocks.size() / 2));
         }},
        {"block file missing",
         [](const fs::path& store)
         {
             fs::remove(store / "varcdatastore.dat");
         }},
        {"8 KB of the block file zeroed",
         [](const fs::path& store)
         {
             ChangeBlocks(store,
                          [](const std::string&, uint32_t first) {
                              // Starting 300 bytes into the first block, 8192 zeros end 300 bytes
                              // into the eighth block after it, wiping the headers of those eight
                              // on the way.
                              return std::pair{BlockStart(first) + 300, std::string(8192, '\0')};
                          });
         }},
        {"one data byte changed",
         [](const fs::path& store)
         {
             ChangeBlocks(store,
                          [](const std::string& blocks, uint32_t first)
                          {
                              // Aims at the second block of the chain. Flipping one bit makes the
                              // byte differ whatever it was: 0x41 becomes 0x61.
                              const size_t offset = BlockStart(NextOf(blocks, first)) + 300;
                              return std::pair{offset, std::string(1, char(blocks[offset] ^ 0x20))};
                          });
         }},
        {"one chain pointer changed",
         [](const fs::path& store)
         {
             ChangeBlocks(store,
                          [](const std::string& blocks, uint32_t first)
                          {
                              // Picks 0, or 1 when the pointer is 0 already, so the value is sure
                              // to change.
                              const uint32_t other = NextOf(blocks, first) == 0 ? 1 : 0;
                              // The length 3 is needed: without it the string would end at the
                              // first zero byte and be empty.
                              return std::pair{BlockStart(first) + kNextField, std::string("\0\0\0", 3) + char(other)};
                          });
         }},
    };
}

StoreDamageKind MissingStoreFolder()
{
    return {"store folder missing", [](const fs::path& store) { fs::remove_all(store); }, true};
}

std::string DamageTestName(const StoreDamageKind& kind)
{
    std::string name = kind.name;
    // Test names may not hold spaces: "one data byte changed" becomes "one_data_byte_changed".
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void PrintTo(const StoreDamageKind& kind, std::ostream* out)
{
    *out << kind.name;
}

std::string NoiseBytes(size_t size)
{
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& c : bytes)
    {
        // Unsigned arithmetic wraps at 32 bits by rule, so each platform gives the same sequence.
        // The byte comes from bits 16 to 23, as the lowest bits of such a generator repeat
        // quickly.
        state = state * 1103515245u + 12345u;
        c = char(state >> 16);
    }
    return bytes;
}

std::map<std::string, std::string> FolderSnapshot(const fs::path& folder)
{
    // The map is ordered by path, so two snapshots compare equal whatever order the folder is
    // listed in.
    std::map<std::string, std::string> files;
    if (fs::exists(folder))
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder))
            if (file.is_regular_file())
                files[fs::relative(file.path(), folder).string()] = ReadWholeFile(file.path().string());
    return files;
}
