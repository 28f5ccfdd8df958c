#include "StoreDamageKinds.h"

#include "TestFiles.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace
{

namespace fs = std::filesystem;

void Randomize(const fs::path& file)
{
    WriteWholeFile(file.string(), NoiseBytes(fs::file_size(file)));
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
    };
}

StoreDamageKind MissingStoreFolder()
{
    return {"store folder missing", [](const fs::path& store) { fs::remove_all(store); }, true};
}

std::string DamageTestName(const StoreDamageKind& kind)
{
    std::string name = kind.name;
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
        state = state * 1103515245u + 12345u;
        c = char(state >> 16);
    }
    return bytes;
}

std::map<std::string, std::string> FolderSnapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (fs::exists(folder))
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder))
            if (file.is_regular_file())
                files[fs::relative(file.path(), folder).string()] = ReadWholeFile(file.path().string());
    return files;
}
