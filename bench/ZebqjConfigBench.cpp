// Programs the largest QJ configuration text that still fits the panel:
// 256 objects filling the 262144 pool bytes that zebqj loads. It runs the real
// zebqjConfig beside this program, in a fresh temporary folder, with its
// console going to /dev/null.
//
// Composition (pool bytes = 206-byte header + entries + 2 padding per object):
//   source table, 3072 sources x 28            86224
//   destination table, 3072 destinations x 28  86224
//   level table, 16 levels x 14                  432
//   panel menu list, 250 entries x 4            1208
//   250 panel menus, 17 entries x 6 each       77500
//   source bin, 3072 members x 2                6352
//   destination bin, 1998 members x 2           4204
//   256 objects                               262144
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Builds a configuration text in memory, writes it to a temporary folder and runs the external
// program on it in a child process, judging the run by its exit code. One benchmark times
// programming the exact fit and then reads the written base file to confirm both totals. The other
// adds one object or one member and expects a refusal. The counts here and the entries per object
// decide those totals, so changing one without rebalancing the others makes a check fail.
constexpr int kDevices = 3072;
constexpr int kPanelMenus = 250;
// Fills what the other objects leave: 4204 bytes, less 208 for header and padding, is 3996, or
// 1998 members of 2 bytes.
constexpr int kDestinationBinMembers = 1998;

class TextWriter
{
public:
    void Line(const std::string& line) { text_ += line + "\r\n"; }

    // Wraps the data lines in the header and data markers of one object. Empty data still yields a
    // complete object, which the extra objects rely on.
    void Object(const std::string& name, int uniqueId, int type, const std::vector<std::string>& data)
    {
        for (const char* line :
             {"#####################################################", "#", "[OBJECT_START]", "{HEADER}"})
            Line(line);
        Line("NAME,\"" + name + "\"");
        Line("DESC,\"Benchmark\"");
        Line("UNIQID, " + std::to_string(uniqueId));
        Line("REV, 1");
        Line("TYPE, " + std::to_string(type));
        Line("{HEADER_END}");
        Line("{DATA}");
        for (const auto& line : data)
            Line(line);
        for (const char* line : {"{DATA_END}", "[OBJECT_END]", "#"})
            Line(line);
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

std::string Number4(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", value);
    return text;
}

// The second name keeps only the last three digits, so it repeats every 1000 devices: device 1234
// gives "DEV1234" and "D234", and device 234 also gives "D234".
std::vector<std::string> DeviceLines(const std::string& tag, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; i++)
        lines.push_back(tag + ", " + Number4(i) + ", \"DEV" + Number4(i) + "\", \"D" + Number4(i % 1000).substr(1) +
                        "\", ffff, 0, 1, 0");
    return lines;
}

std::vector<std::string> LookupLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; i++)
        lines.push_back("CONFIG_LINE_ROUTERDEVICE_LOOKUP, " + std::to_string(i));
    return lines;
}

// One map line and 16 panel lines make the 17 entries, so a menu takes 206 + 17 x 6 + 2 = 310 pool
// bytes.
std::vector<std::string> PanelMenuLines(int menu)
{
    std::vector<std::string> lines{"CONFIG_LINE_PANELMENU_PANELMAP, " + std::to_string(5000 + menu)};
    for (int panel = 0; panel < 16; panel++)
        lines.push_back("CONFIG_LINE_PANELMENU_ENTRY, " + std::to_string(panel) + ", " + std::to_string(6000 + panel));
    return lines;
}

// extraObjects and extraMembers push the text over the limits.
std::string LargestText(int extraObjects, int extraMembers)
{
    TextWriter writer;
    writer.Line("[CONFIG_DATA_START]");
    writer.Object("DEVTABLE_SOURCES", 10, 2, DeviceLines("SOURCE_LINE", kDevices));
    writer.Object("DEVTABLE_DESTINATIONS", 11, 3, DeviceLines("CONFIG_LINE_DESTINATION", kDevices));
    std::vector<std::string> levels;
    for (int level = 1; level <= 16; level++)
        levels.push_back("CONFIG_LINE_LEVEL_ENTRY, " + std::to_string(level) + ", \"LEVEL" + std::to_string(level) +
                         "\", 0");
    writer.Object("LEVELTABLE_LEVEL-NAMES", 17, 9, levels);
    std::vector<std::string> list;
    // The second number is the unique id that the loop below gives to the menu object, so both
    // must keep the same 100 + menu. The ids end at 349, clear of the bins at 600.
    for (int menu = 0; menu < kPanelMenus; menu++)
        list.push_back("CONFIG_LINE_PANELMENU_LIST_ENTRY, " + std::to_string(menu) + ", " + std::to_string(100 + menu));
    writer.Object("PANELTABLE_PANEL-MENUS-ARRAY", 12, 7, list);
    for (int menu = 0; menu < kPanelMenus; menu++)
        writer.Object("Panel menu " + std::to_string(menu), 100 + menu, 6, PanelMenuLines(menu));
    writer.Object("sources", 600, 10, LookupLines(kDevices));
    writer.Object("destinations", 601, 11, LookupLines(kDestinationBinMembers + extraMembers));
    // An extra object is number 257 and also adds 208 pool bytes, so it passes both limits, while
    // an extra member passes only the pool limit.
    for (int i = 0; i < extraObjects; i++)
        writer.Object("extra", 700 + i, 10, {});
    writer.Line("[CONFIG_DATA_END]");
    return writer.Text();
}

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Runs "zebqjConfig program big.conf" in the folder; its exit code.
int Program(const fs::path& folder)
{
    const std::string program = (ProgramFolder() / "zebqjConfig").string();
    pid_t pid = fork();
    if (pid == 0)
    {
        int quiet = open("/dev/null", O_WRONLY);
        // The child leaves through _exit on failure, so it neither flushes stdio buffers copied
        // from the parent nor runs its exit handlers.
        if (chdir(folder.c_str()) != 0 || quiet < 0 || dup2(quiet, 1) < 0 || dup2(quiet, 2) < 0)
            _exit(127);
        execl(program.c_str(), "zebqjConfig", "program", "big.conf", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    // A failed fork or a child ended by a signal gives -1, which neither benchmark takes for its
    // expected code.
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The base file says 262144 pool bytes in use and 256 objects.
bool FillsThePanel(const fs::path& folder)
{
    std::ifstream base(folder / "flashFileEncodeBase.dat", std::ios::binary);
    unsigned char bytes[16] = {};
    base.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // Low byte first: 262144 is stored as 0, 0, 4, 0 and 256 objects as 0, 1. A file that can't be
    // read leaves the zeros, so the check fails.
    const unsigned long used =
        bytes[6] | (bytes[7] << 8) | (bytes[8] << 16) | (static_cast<unsigned long>(bytes[9]) << 24);
    const unsigned objects = bytes[14] | (bytes[15] << 8);
    return used == 262144 && objects == 256;
}

// Owns a fresh folder holding the text as big.conf. The destructor removes it with everything the
// program wrote there, so it must outlive the run and any check of the output.
class Folder
{
public:
    explicit Folder(const std::string& text)
    {
        std::string pattern = (fs::temp_directory_path() / "zebqjconfig-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        // The temporary stream closes at the end of this statement, so the whole text is on file
        // before the program starts.
        std::ofstream(path_ / "big.conf", std::ios::binary) << text;
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void ProgramLargestText(benchmark::State& state)
{
    Folder folder(LargestText(0, 0));
    for (auto _ : state)
    {
        // Every iteration programs the same folder again, and the check after the loop sees the
        // result of the last one.
        if (Program(folder.Path()) != 0)
        {
            state.SkipWithError("the largest text did not program");
            return;
        }
    }
    if (!FillsThePanel(folder.Path()))
        state.SkipWithError("the text does not fill exactly 256 objects and 262144 pool bytes");
    state.counters["text_bytes"] = static_cast<double>(LargestText(0, 0).size());
}

void TextOverTheLimitsIsRefused(benchmark::State& state)
{
    for (auto _ : state)
    {
        Folder oneObjectOver(LargestText(1, 0));
        Folder oneMemberOver(LargestText(0, 1));
        // Only exit code 1 counts as a refusal; a crash or a program that could not be started is
        // reported as an error too.
        if (Program(oneObjectOver.Path()) != 1 || Program(oneMemberOver.Path()) != 1)
            state.SkipWithError("a text over the limits was accepted");
    }
}

// Real time is used because the work happens in a child process, which this process's own CPU time
// would not include.
BENCHMARK(ProgramLargestText)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(TextOverTheLimitsIsRefused)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
