#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// What a user may pick in a file dialog that a command reading a file must
// refuse: made in a test's folder under names with the command's extension,
// so that the dialog's filter shows them.
class PickedFiles
{
public:
    PickedFiles(const std::filesystem::path& folder, const std::string& extension);

    // A named pipe nobody writes to.
    std::string pipe;
    // A folder whose name ends in the extension.
    std::string folder;
    std::string empty;
    // Random bytes, the same for every run.
    std::string random;

    // Each pick (pipe, folder, empty, random) with the refusal a command
    // reading a text of the kind ("a PDK list") gives it.
    std::vector<std::pair<std::string, std::string>> WithRefusals(const std::string& kind) const;

    // The same every run for the same count.
    static std::string RandomBytes(std::size_t count);
};
