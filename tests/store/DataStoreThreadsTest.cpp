/*
 * Runs four workers against one shared data store, each on a device of its own, while the main
 * thread adds and deletes other devices. The workers report through one atomic counter, judged
 * once they have been joined. The device count and the recorded message boxes are checked last.
 */
#include "CQvlDataStore.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Workers write and read their devices while another thread changes the
// catalogue: every write lands and nothing is lost or mixed up.
TEST(DataStoreThreads, WorkersWriteWhileTheCatalogueChanges)
{
    ProgramFolder::Override(varc_build::kBinDir);
    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
    ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
    constexpr int kWorkers = 4;
    constexpr int kRounds = 20;
    // The workers' devices are added before a thread starts: a failed ASSERT returns from the
    // test, and destroying a joinable std::thread ends the process.
    for (int worker = 0; worker < kWorkers; ++worker)
        ASSERT_EQ(store.AddDevice("W" + std::to_string(worker), "KOR-32"), 1);

    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < kWorkers; ++worker)
    {
        workers.emplace_back(
            [&store, &failures, worker]
            {
                const std::string name = "W" + std::to_string(worker);
                for (int round = 0; round < kRounds; ++round)
                {
                    const std::string text = name + " round " + std::to_string(round);
                    std::string read;
                    // A failed write skips the read, so a round adds at most one failure.
                    if (store.WriteDeviceData(name, text) != 1 || store.ReadDeviceData(name, read) != 1 || read != text)
                        ++failures;
                }
            });
    }
    for (int round = 0; round < kRounds; ++round)
    {
        // C names cannot clash with the W names, so no delete here touches a worker's device.
        const std::string name = "C" + std::to_string(round);
        store.AddDevice(name, "KOR-32");
        store.GetDeviceCount();
        store.DeleteDeviceNoPrompt(name);
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(store.GetDeviceCount(), kWorkers);
    EXPECT_TRUE(messages.Calls().empty());
    ProgramFolder::Override("");
}
