#include "CNfsServerExportTable.h"
#include "ChildProcess.h"
#include "ConditionWait.h"
#include "NfsServerProcesses.h"
#include "PrivateNetworkNamespace.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <filesystem>

namespace
{

constexpr const char* kKernelTableFolder = "/var/lib/nfs";

// The kernel's export table is what its server wrote last; it says which
// folder is exported only while that server answers mounts in this
// network. The test's network and mounts are its own, with an empty
// folder for the kernel's table, so that neither this machine's table nor
// its servers count.
class KernelExportTableTest : public PrivateNetworkNamespace, public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Entered())
            GTEST_SKIP() << Failure();
        if (!std::filesystem::is_directory(kKernelTableFolder))
            GTEST_SKIP() << "no " << kKernelTableFolder << " to cover";
        ASSERT_EQ(mount("tmpfs", kKernelTableFolder, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755"), 0);
        covered_ = true;
        std::filesystem::create_directories(folder);
    }

    void TearDown() override
    {
        if (covered_)
            umount2(kKernelTableFolder, MNT_DETACH);
    }

    TestTempDir dir;
    const std::string folder = dir.File("root/c/qvl");

private:
    bool covered_ = false;
};

} // namespace

TEST_F(KernelExportTableTest, TheTableCountsOnlyWhileTheKernelsMountServiceRuns)
{
    WriteWholeFile(CNfsServerExportTable::kKernelTable, folder + "\t10.1.1.2(ro,insecure)\n");
    EXPECT_FALSE(NfsServerProcesses::KernelServerAnswers());
    EXPECT_EQ(CNfsServerExportTable::Find(CNfsServerExportTable::OfThisPc(), folder, folder).holder,
              CNfsServerExportTable::Holder::Unknown)
        << "a table that no running server answers for";

    // A program that runs under the name of the kernel server's mount service.
    const std::string mountService = dir.File("rpc.mountd");
    std::filesystem::copy_file("/bin/sleep", mountService);
    ChildProcess running;
    ASSERT_TRUE(running.Start({mountService, "60"}, dir.File("mountd.log")));
    ASSERT_TRUE(WaitForCondition([] { return NfsServerProcesses::KernelServerAnswers(); }, 10000));
    const auto answer = CNfsServerExportTable::Find(CNfsServerExportTable::OfThisPc(), folder, folder);
    EXPECT_EQ(answer.holder, CNfsServerExportTable::Holder::ThisFolder);
    EXPECT_EQ(answer.entry.clients, std::vector<std::string>{"10.1.1.2"});
    running.Stop();
}
