/*
 * Creates a named pipe, a folder, an empty file and a file of random bytes, and pairs each path
 * with the message expected when it is picked.
 */
#include "PickedFiles.h"

#include "TestFiles.h"

#include <sys/stat.h>

#include <random>
#include <stdexcept>

PickedFiles::PickedFiles(const std::filesystem::path& in, const std::string& extension)
    : pipe((in / ("pipe." + extension)).string()), folder((in / ("folder." + extension)).string()),
      empty((in / ("empty." + extension)).string()), random((in / ("random." + extension)).string())
{
    // Fails when the name is taken or the parent folder is missing, so each folder and extension
    // can be used once.
    if (::mkfifo(pipe.c_str(), 0600) != 0)
        throw std::runtime_error("no named pipe at " + pipe);
    std::filesystem::create_directories(folder);
    WriteWholeFile(empty, "");
    WriteWholeFile(random, RandomBytes(64 * 1024));
}

std::vector<std::pair<std::string, std::string>> PickedFiles::WithRefusals(const std::string& kind) const
{
    return {
        {pipe, pipe + " is a named pipe, not a file that can be read."},
        {folder, folder + " is a folder, not a file that can be read."},
        {empty, empty + " is not " + kind + ": it is empty."},
        {random, random + " is not " + kind + ": it is no text."},
    };
}

std::string PickedFiles::RandomBytes(std::size_t count)
{
    // The fixed seed gives the same bytes in every run, and a shorter count gives the beginning of
    // a longer one.
    std::mt19937 bytes(104);
    std::string text(count, '\0');
    for (char& byte : text)
        byte = static_cast<char>(bytes() & 0xFF);
    return text;
}
