/*
 * Checks how a file the user names is read whole within a size limit, or turned down with a
 * sentence that can be shown as it is. The tests put their files in a temporary directory, read
 * one through UserFile::Read and look at the object it returns, which carries either the bytes or
 * the refusal. The parameterised cases go through paths that cannot be read; the single tests take
 * the limit itself, the check for text, names that differ in case and a missing permission.
 */
#include "UserFile.h"

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The sentence is part of what the user reads: a refusal for size ends with it, so the expected
// texts below repeat it word for word.
constexpr UserFile::Limit kTenBytes{10, "a test file holds ten bytes at most"};

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Binds a local socket at the path, leaving its file behind.
void MakeSocketFile(const std::string& path)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // A failed ASSERT leaves only the function it stands in, which has to return void for that;
    // the calling test runs on.
    ASSERT_NE(listener, -1);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Strictly less, so that one byte stays free behind the path. The copy below leaves out the
    // terminator, and the zeroed address supplies it.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size());
    // It is bind that creates the file. Closing the descriptor does not unlink it, so the path
    // still names a socket afterwards.
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
}

struct RefusedPath
{
    const char* name;
    // Called in the test's body, because the directory exists only while the test runs; the
    // parameters themselves are made earlier.
    std::function<std::string(const TestTempDir&)> make;
    // What follows the path in the refusal, so it starts with the space that parts the two.
    const char* refusal;
};

class UserFileRefusal : public ::testing::TestWithParam<RefusedPath>
{
};

// A pipe nobody writes to is refused at once instead of holding up the
// caller; each refusal names the file and what it is.
TEST_P(UserFileRefusal, NamesThePathAndWhatItIs)
{
    TestTempDir dir;
    const std::string path = GetParam().make(dir);

    const UserFile file = UserFile::Read(path, kTenBytes);

    EXPECT_FALSE(file.IsRead());
    EXPECT_EQ(file.Refusal(), path + GetParam().refusal);
    EXPECT_TRUE(file.Bytes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UserFileRefusal,
    ::testing::Values(RefusedPath{"NamedPipe",
                                  [](const TestTempDir& dir)
                                  {
                                      const std::string path = dir.File("list.csv");
                                      ::mkfifo(path.c_str(), 0600);
                                      return path;
                                  },
                                  " is a named pipe, not a file that can be read."},
                      RefusedPath{"Folder", [](const TestTempDir& dir) { return dir.Path().string(); },
                                  " is a folder, not a file that can be read."},
                      RefusedPath{"Socket",
                                  [](const TestTempDir& dir)
                                  {
                                      const std::string path = dir.File("s.csv");
                                      MakeSocketFile(path);
                                      return path;
                                  },
                                  " is a socket, not a file that can be read."},
                      RefusedPath{"Device", [](const TestTempDir&) { return std::string("/dev/zero"); },
                                  " is a device, not a file that can be read."},
                      RefusedPath{"Missing", [](const TestTempDir& dir) { return dir.File("gone.csv"); },
                                  " cannot be read: No such file or directory."},
                      RefusedPath{"LargerThanTheLimit",
                                  [](const TestTempDir& dir)
                                  {
                                      // Eleven bytes, one more than the limit allows.
                                      WriteFile(dir.File("big.csv"), std::string(11, 'x'));
                                      return dir.File("big.csv");
                                  },
                                  " is too large to read: a test file holds ten bytes at most."},
                      // The kernel's files say they hold nothing, and hold more.
                      RefusedPath{"KernelFileLongerThanItsSize",
                                  [](const TestTempDir&) { return std::string("/proc/self/maps"); },
                                  " is too large to read: a test file holds ten bytes at most."}),
    [](const ::testing::TestParamInfo<RefusedPath>& info) { return std::string(info.param.name); });

TEST(UserFile, ReadsAFileWholeUpToTheLimit)
{
    TestTempDir dir;
    // The shortest and the longest file allowed, and between them one whose line ending and null
    // byte must come back unchanged. The length 6 is given because a plain literal would end at
    // the null, after four bytes.
    for (const std::string& bytes : {std::string(), std::string("a\r\nb\0c", 6), std::string(10, '\xff')})
    {
        WriteFile(dir.File("f.csv"), bytes);

        UserFile file = UserFile::Read(dir.File("f.csv"), kTenBytes);

        EXPECT_TRUE(file.IsRead()) << file.Refusal();
        EXPECT_EQ(file.TakeBytes(), bytes);
    }
}

TEST(UserFile, SaysWhyAFileIsNoTextOfItsKind)
{
    TestTempDir dir;
    const std::string path = dir.File("f.lst");
    // The four bytes "a,1" and a null are no text, while a line ending and the byte 0xFF are
    // accepted, which the empty answer stands for.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", path + " is not a list: it is empty."},
        {std::string("a,1\0", 4), path + " is not a list: it is no text."},
        {"a,1\r\n\xff", ""},
    };
    for (const auto& [bytes, said] : cases)
    {
        WriteFile(path, bytes);
        EXPECT_EQ(UserFile::Read(path, kTenBytes).WhyNotText("a list"), said);
    }
    // For a file that was never read the answer is the reason the read failed, not a remark about
    // an empty list.
    EXPECT_EQ(UserFile::Read(dir.File("gone"), kTenBytes).WhyNotText("a list"),
              dir.File("gone") + " cannot be read: No such file or directory.");
}

TEST(UserFile, FindsANameThatDiffersOnlyInCase)
{
    TestTempDir dir;
    WriteFile(dir.File("List.CSV"), "x,1");

    const UserFile file = UserFile::Read(dir.File("list.csv"), kTenBytes);

    EXPECT_EQ(file.Bytes(), "x,1");
    // Shown gives the name as it stands on the disk, not as it was asked for.
    EXPECT_EQ(file.Shown(), dir.File("List.CSV"));
}

TEST(UserFile, ARefusedReadTellsTheSystemsReason)
{
    // Permission bits do not stop the superuser, so the read below would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    TestTempDir dir;
    WriteFile(dir.File("locked.csv"), "x,1");
    ::chmod(dir.File("locked.csv").c_str(), 0);

    const UserFile file = UserFile::Read(dir.File("locked.csv"), kTenBytes);

    EXPECT_EQ(file.Refusal(), dir.File("locked.csv") + " cannot be read: Permission denied.");
}

} // namespace
