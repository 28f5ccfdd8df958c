// The installation's texts that the editor reads at start or with a
// document, chosen by the first byte: the settings file varc.ini (read,
// written and read again), the device-description list devDescList.txt
// (read, written and read again: every row must come back as it was), the
// lock file varc.lock, the two function-definition files and the QJ colour
// definitions. The function files are read from memory (the file reading
// in front of them takes the file whole); the others lie in the scratch
// folder.

#include "CDefColorAccess.h"
#include "CDeviceDescriptionFile.h"
#include "CDocumentLock.h"
#include "CFxnAccess.h"
#include "CSettingsReader.h"
#include "CSettingsWriter.h"
#include "CVarcSettings.h"
#include "DocumentAddresses.h"
#include "FuzzConsole.h"
#include "FuzzScratch.h"
#include "FuzzSilentBoxes.h"
#include "FuzzTarget.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

enum Text
{
    kSettings,
    kDescriptions,
    kLock,
    kFunctions,
    kQJFunctions,
    kColours,
    kTextCount
};

void Settings(const std::string& text)
{
    CVarcSettings settings;
    DocumentAddresses addresses;
    CSettingsReader::ApplyLoadDefaults(settings);
    CSettingsReader(settings, &addresses).ReadText(text);
    const std::string path = FuzzScratch::Folder() + "varc.ini";
    CSettingsWriter(settings, &addresses).Write(path);
    CVarcSettings again;
    DocumentAddresses addressesAgain;
    CSettingsReader(again, &addressesAgain).Read(path);
}

bool SameRow(const DevInfo& a, const DevInfo& b)
{
    return a.name == b.name && a.model == b.model && a.description == b.description && a.area == b.area &&
           a.updateRequested == b.updateRequested && a.updateReason == b.updateReason;
}

std::vector<DevInfo> WrittenAndRead(const std::vector<DevInfo>& rows)
{
    const std::string path = FuzzScratch::Folder() + CDeviceDescriptionFile::kFileName;
    CDeviceDescriptionFile::Write(path, rows);
    std::vector<DevInfo> again;
    CDeviceDescriptionFile::Read(path, 0, again);
    return again;
}

// What was read is what a write and a read give back: no row is lost or
// shortened.
void Descriptions(const std::string& text)
{
    const std::vector<DevInfo> first = CDeviceDescriptionFile::ReadText(text, 0);
    const std::vector<DevInfo> second = WrittenAndRead(first);
    if (second.size() != first.size())
        std::abort();
    for (size_t i = 0; i < first.size(); ++i)
        if (!SameRow(first[i], second[i]))
            std::abort();
}

// The look-ups run over what was read: a few keys that the installed
// files hold and some that no file holds are as good as every key.
void Functions(int mode, const std::string& text)
{
    CFxnAccess functions;
    functions.SetMode(mode);
    functions.Parse(text);
    for (int group = -1; group < 3; ++group)
        for (int opcode = -1; opcode < 12; opcode += 4)
        {
            functions.GetFunctionLabel(opcode, group);
            functions.GetFunctionButtonColor(opcode, group);
            functions.GetFunctionName(opcode, group);
        }
    functions.GetGroupName(0);
    functions.GetOpcodeByName("SRC");
}

// The tables of status and panel colour names are fixed: they are made once.
void Colours(const std::string& path)
{
    static CDefColorAccess colours;
    colours.Load(path);
    for (int id = -1; id < 300; id += 13)
        colours.FindById(id);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSilenceConsole();
    FuzzAnswerBoxesSilently();
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % kTextCount)
    {
    case kSettings:
        Settings(text);
        break;
    case kDescriptions:
        Descriptions(text);
        break;
    case kLock:
        CDocumentLock().Read(FuzzScratch::WriteFile("varc.lock", data + 1, size - 1));
        break;
    case kFunctions:
    case kQJFunctions:
        Functions(data[0] % kTextCount - kFunctions, text);
        break;
    default:
        Colours(FuzzScratch::WriteFile("colours.txt", data + 1, size - 1));
        break;
    }
    return 0;
}
