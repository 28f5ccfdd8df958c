/*
 * Checks the translation of drive-style paths to files under a configurable root. Mapping works on
 * the text alone, resolving also matches existing names on disk without regard to ASCII case, and
 * the form meant for messages is absolute as well. The root comes from an environment variable or,
 * without it, from the home folder, so tests set these variables for their own duration. Two tests
 * also change the working folder and put it back.
 */
#include "PathMapping.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

// Sets (or with nullptr removes) one environment variable for one test
// and restores the previous value.
class ScopedEnv
{
public:
    // Keeps the name as a pointer, not a copy, so the text must outlive this object; the tests
    // pass string literals.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        // The old value is copied before the variable is changed, because setenv and unsetenv may
        // invalidate what getenv returned.
        old_ = hadOld_ ? old : "";
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        // A variable that was unset is removed again, not left set to an empty text.
        if (hadOld_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool hadOld_;
    std::string old_;
};

} // namespace

TEST(PathMapping, MapsTheThreePathForms)
{
    ScopedEnv root("VARC_ROOT", "/srv/varc/");
    // A path that starts with a backslash and no drive goes to drive c, and drive letters become
    // lower case. Dot parts are folded but never climb above the drive: "c:\..\..\etc\passwd"
    // stays under c. Paths that start with a forward slash and relative ones only get their
    // separators turned.
    const struct
    {
        const char* path;
        const char* mapped;
    } cases[] = {
        {"C:\\qvl\\temp\\x.conf", "/srv/varc/c/qvl/temp/x.conf"},
        {"d:/Data\\Sub/", "/srv/varc/d/Data/Sub/"},
        {"c:\\", "/srv/varc/c"},
        {"E:", "/srv/varc/e"},
        {"c:qvl", "/srv/varc/c/qvl"},
        {"\\qvl\\nfs", "/srv/varc/c/qvl/nfs"},
        {"c:\\qvl\\.\\temp\\..\\x.dat", "/srv/varc/c/qvl/x.dat"},
        {"c:\\..\\..\\etc\\passwd", "/srv/varc/c/etc/passwd"},
        {"/tmp/a\\b", "/tmp/a/b"},
        {"rel\\dir/file.txt", "rel/dir/file.txt"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapPath(c.path), c.mapped) << c.path;
}

TEST(PathMapping, RootSlashGivesTheRealDrivePath)
{
    ScopedEnv root("VARC_ROOT", "/");
    EXPECT_EQ(SystemRoot(), "/");
    EXPECT_EQ(MapPath("c:\\qvl"), "/c/qvl");
}

TEST(PathMapping, DefaultRootIsUnderTheHomeFolder)
{
    // Removes the variable, so a root set in the surrounding environment cannot decide the result.
    ScopedEnv root("VARC_ROOT", nullptr);
    ScopedEnv home("HOME", "/home/engineer");
    EXPECT_EQ(SystemRoot(), "/home/engineer/.local/share/varc");
    EXPECT_EQ(MapPath("c:\\qvl"), "/home/engineer/.local/share/varc/c/qvl");
}

TEST(PathMapping, ResolvesExistingNamesWithoutRegardToAsciiCase)
{
    TestTempDir dir;
    ScopedEnv root("VARC_ROOT", dir.Path().c_str());
    std::filesystem::create_directories(dir.Path() / "c" / "QVL" / "Temp");
    WriteWholeFile(dir.File("c/QVL/Temp/MapList.DAT"), "x");
    WriteWholeFile(dir.File("c/QVL/Temp/a.txt"), "lower");
    // Two names that differ only in case, to show which of them wins.
    WriteWholeFile(dir.File("c/QVL/Temp/A.TXT"), "upper");
    const std::string base = dir.Path().string();

    // An exact match wins, so a.txt finds itself although A.TXT comes first in byte order. "A.txt"
    // matches neither exactly and gets A.TXT. Once a level is missing, the rest keeps the spelling
    // it was given. The last case shows that ".." stays in a path already in this system's form,
    // while the names around it are corrected.
    const struct
    {
        std::string path;
        std::string resolved;
    } cases[] = {
        {"c:\\qvl\\temp\\maplist.dat", base + "/c/QVL/Temp/MapList.DAT"},
        {"C:\\QVL\\TEMP\\A.TXT", base + "/c/QVL/Temp/A.TXT"},
        {"c:\\qvl\\temp\\a.txt", base + "/c/QVL/Temp/a.txt"},
        {"c:\\qvl\\temp\\A.txt", base + "/c/QVL/Temp/A.TXT"},
        {"c:\\qvl\\temp\\New.txt", base + "/c/QVL/Temp/New.txt"},
        {"c:\\qvl\\NewDir\\Sub\\f.txt", base + "/c/QVL/NewDir/Sub/f.txt"},
        {base + "/C/qvl/temp/../TEMP/maplist.dat", base + "/c/QVL/Temp/../Temp/MapList.DAT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolvePath(c.path), c.resolved) << c.path;
}

TEST(PathMapping, ResolvesRelativePathsInTheWorkingFolder)
{
    TestTempDir dir;
    std::filesystem::create_directories(dir.Path() / "Sim");
    WriteWholeFile(dir.File("Sim/Panel.ini"), "x");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string resolved = ResolvePath("sim\\panel.INI");
    // Put back before the check and before the temporary folder goes, so later tests do not run in
    // a deleted folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ(resolved, "Sim/Panel.ini");
}

// What a message shows: the file on this machine, absolute, with the case
// it has on disk; a path that already is one is shown as it is.
TEST(PathMapping, PathOnThisComputerIsTheAbsoluteFileOnDisk)
{
    TestTempDir dir;
    ScopedEnv root("VARC_ROOT", (dir.Path() / "root").c_str());
    std::filesystem::create_directories(dir.Path() / "root/c/qvl/Temp");
    std::filesystem::create_directories(dir.Path() / "Work");
    const std::string base = dir.Path().string();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // The tail "Backup\plant_MENU" does not exist and keeps its spelling, while "temp" before it
    // takes the case on disk. The relative "work\x.txt" is completed from the working folder, so
    // that folder must stay changed until the loop is done.
    const struct
    {
        std::string path;
        std::string shown;
    } cases[] = {
        {"c:\\qvl\\temp\\Backup\\plant_MENU", base + "/root/c/qvl/Temp/Backup/plant_MENU"},
        {"C:\\QVL", base + "/root/c/qvl"},
        {base + "/Work/x.txt", base + "/Work/x.txt"},
        {"work\\x.txt", base + "/Work/x.txt"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathOnThisComputer(c.path), c.shown) << c.path;
    std::filesystem::current_path(previous);
}
