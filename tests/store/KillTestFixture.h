#pragma once

#include "DocumentFixture.h"
#include "MemoryTemporaryFolder.h"
#include "SyscallKiller.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

// A kill test's installation "plant" (its document `path`) with the
// folders it keeps by name: what a kill at a call leaves is kept, then put
// back for each reopen. The folders lie in memory (MemoryTemporaryFolder);
// a test is skipped where the machine lets no process trace its child.
class KillTestFixture : public DocumentFixture
{
protected:
    static void SetUpTestSuite() { MemoryTemporaryFolder::Use(); }
    static void TearDownTestSuite() { MemoryTemporaryFolder::Leave(); }

    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (!SyscallKiller::Available())
            GTEST_SKIP() << "this machine lets no process trace its child";
        path = Folder("plant") + "plant.vrc";
    }

    // A child's document, opened on the plant as the test's own documents
    // are; a child that cannot open it ends with status 3.
    void OpenInChild(CVarcDoc& doc)
    {
        Prepare(doc);
        if (!doc.OnOpenDocument(path))
            _exit(3);
    }

    static std::string KeptAt(size_t call) { return "at" + std::to_string(call); }

    // The folders named in `kept` as they are now, kept as `name`; their
    // links stay links.
    void Keep(const std::string& name)
    {
        for (const std::string& folder : kept)
        {
            std::filesystem::remove_all(dir.Path() / name / folder);
            std::filesystem::create_directories(dir.Path() / name);
            std::filesystem::copy(dir.Path() / folder, dir.Path() / name / folder, kAsTheyAre);
        }
    }

    void Restore(const std::string& name)
    {
        for (const std::string& folder : kept)
        {
            std::filesystem::remove_all(dir.Path() / folder);
            std::filesystem::copy(dir.Path() / name / folder, dir.Path() / folder, kAsTheyAre);
        }
    }

    static constexpr std::filesystem::copy_options kAsTheyAre =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;

    std::string path;
    // The folders below the test folder that a kill's state is made of.
    std::vector<std::string> kept = {"plant", "root"};
};
