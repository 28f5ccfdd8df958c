#include "EncodePipeClient.h"
#include "EncodePipeServer.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

bool Sends(EncodePipeServer& writer, EncodePipeClient& reader)
{
    const std::vector<uint8_t> record{1, 2, 3};
    std::vector<uint8_t> read;
    return writer.Write(record.data(), record.size()) == 0 && reader.Read(read) && read == record;
}

} // namespace

// A server removes its socket file when it closes, but not one that another
// server has put at the same path since: that server keeps its readers.
TEST(EncodePipeServer, CloseRemovesOnlyItsOwnSocketFile)
{
    TestTempDir dir;
    const std::string path = (dir.Path() / "run" / "encode.sock").string();
    EncodePipeServer earlier;
    ASSERT_TRUE(earlier.Create(path));
    EncodePipeServer later;
    ASSERT_TRUE(later.Create(path));

    earlier.Close();

    EncodePipeClient reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_TRUE(Sends(later, reader));
    later.Close();
    EXPECT_FALSE(std::filesystem::exists(path));
}
