/*
 * mkdtemp picks and creates the folder under a unique name, and the destructor removes the whole
 * tree.
 */
#include "TestTempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

TestTempDir::TestTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "varc-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary test folder");
    path_ = pattern;
}

TestTempDir::~TestTempDir()
{
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
