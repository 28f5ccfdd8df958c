/*
 * Lets four writers and a reader call one manager at the same time, then reads the objects back
 * from one thread once the others have ended. The expected text is rebuilt from the writer and the
 * object's number, so mixed, cut or lost data shows as a difference.
 */
#include "DSMgr.h"
#include "HostAllocator.h"
#include "ProgramFolder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{

constexpr int kWriters = 4;
constexpr int kObjectsPerWriter = 40;

// The letter tells the writer and the length grows with n: 1501 bytes for object 0, 2945 for
// object 39. Two store blocks hold 1994 bytes, so the chains are two or three blocks long.
std::string ObjectText(int writer, int n)
{
    return std::string(size_t(1500 + 37 * n), char('a' + writer)) + std::to_string(n);
}

} // namespace

// The user interface and the workers share one manager: their calls must
// not interleave inside the store files.
TEST(DSMgrThreads, ConcurrentWritersAndReadersKeepEveryObjectIntact)
{
    ProgramFolder::Override(varc_build::kBinDir);
    TestTempDir dir;
    DSMgr mgr;
    mgr.SetRoot(dir.Path().string());
    int id = mgr.OpenConnection("threads");
    ASSERT_TRUE(mgr.OpenDatabase(id, "db"));

    std::vector<std::thread> threads;
    for (int writer = 0; writer < kWriters; ++writer)
    {
        // The manager is captured by reference and has to outlive the threads; writer is copied
        // because the loop goes on changing it.
        threads.emplace_back(
            [&mgr, id, writer]
            {
                for (int n = 0; n < kObjectsPerWriter; ++n)
                {
                    DSObjectRef ref{DSHandle{}, 2, "kor32", "W" + std::to_string(writer) + "_" + std::to_string(n)};
                    std::string text = ObjectText(writer, n);
                    if (!mgr.AddObject(id, 1, "Varc", ref) ||
                        !mgr.DSUpdateObj(id, 1, "Varc", ref.handle, reinterpret_cast<const uint8_t*>(text.data()),
                                         int32_t(text.size()), ref.name))
                        ADD_FAILURE() << ref.name;
                }
            });
    }
    // Lists objects while they are being added. What a pass finds depends on timing, so the result
    // is not checked.
    threads.emplace_back(
        [&mgr, id]
        {
            std::vector<DSHandle> handles;
            for (int pass = 0; pass < 50; ++pass)
                mgr.ListObjects(id, "kor32", handles);
        });
    for (std::thread& thread : threads)
        thread.join();

    std::vector<DSHandle> handles;
    ASSERT_TRUE(mgr.ListObjects(id, nullptr, handles));
    EXPECT_EQ(handles.size(), size_t(kWriters * kObjectsPerWriter));
    for (int writer = 0; writer < kWriters; ++writer)
    {
        for (int n = 0; n < kObjectsPerWriter; ++n)
        {
            DSObjectRef ref;
            uint8_t* buffer = nullptr;
            uint32_t length = 0;
            ASSERT_TRUE(mgr.FindObject(id, "W" + std::to_string(writer) + "_" + std::to_string(n), ref));
            ASSERT_TRUE(mgr.ReadObjectData(id, ref.handle, buffer, length));
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), ObjectText(writer, n));
            HostFree(buffer);
        }
    }
    ProgramFolder::Override("");
}
