// The replay driver of a fuzz harness in the test build: every file named
// on the command line, and every file of every folder named, goes through
// the harness once, in name order. The sanitizers of the build report what
// a file brings out; an empty corpus fails, so that a lost corpus is seen.

#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Absolute paths: the harnesses of zebqj's code change the working folder.
std::vector<std::filesystem::path> InputsOf(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i)
    {
        const std::filesystem::path named = std::filesystem::absolute(argv[i]);
        if (!std::filesystem::is_directory(named))
        {
            inputs.push_back(named);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(named))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// The file's bytes in a buffer of exactly their size, as libFuzzer hands
// them over, so that a read past the end is reported.
void Replay(const std::filesystem::path& input)
{
    std::ifstream file(input, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::filesystem::path> inputs = InputsOf(argc, argv);
    for (const std::filesystem::path& input : inputs)
    {
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        Replay(input);
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
