/*
 * Builds the command lines for a transfer request, chosen by the request type, and keeps at most
 * one file entry per device name. CommandText inserts folder, file and device texts unquoted and
 * without checking them, so IsCommandTextSafe has to be asked first, with the same entry and type.
 */
#include "DevMgrMsgXferDevCfg.h"

#include "Format.h"

#include <cctype>
#include <vector>

namespace
{

bool IsSafeCommandCharacter(unsigned char c)
{
    // The parameter is unsigned because isalnum is undefined for negative char values other than
    // EOF. Spaces, quotes, semicolons and line breaks all fail, so a text cannot add a word or a
    // command of its own.
    return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.' || c == '/';
}

// Letters, digits and "_-./" only, and no ".." folder part.
bool IsSafeCommandText(const std::string& text)
{
    for (unsigned char c : text)
        if (!IsSafeCommandCharacter(c))
            return false;
    size_t start = 0;
    // Goes through the parts between slashes. "a/../b" fails at its second part, while "a..b"
    // passes because only a whole part is compared. After the last part start becomes size + 1,
    // which ends the loop; an empty text passes.
    while (start <= text.size())
    {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

DevMgrMsgXferDevCfg::DevMgrMsgXferDevCfg()
{
    SetType(kProgramPanel);
}

bool DevMgrMsgXferDevCfg::AddFile(const char* deviceName, const char* fileName)
{
    // The empty model and -1 are fillers; kPanelGenFile puts both into its command, so its files
    // need AddFileFor.
    return AddFileFor(deviceName, fileName, "", -1);
}

bool DevMgrMsgXferDevCfg::AddFileFor(const char* deviceName, const char* fileName, const char* model, int nodeId)
{
    // Checked first because building a std::string from a null pointer is undefined.
    if (deviceName == nullptr || fileName == nullptr || model == nullptr)
        return false;
    // A second file for the same device name is refused with false, and the first entry stays.
    return files_.emplace(deviceName, FileEntry{fileName, model, nodeId}).second;
}

std::string DevMgrMsgXferDevCfg::FileTitle(const std::string& fileName)
{
    // Cuts at the last dot: "main.v2.conf" gives "main.v2". Without a dot rfind returns npos and
    // the whole name is kept.
    return fileName.substr(0, fileName.rfind('.'));
}

bool DevMgrMsgXferDevCfg::IsCommandTextSafe(const FileEntry& entry) const
{
    // Must list each text that CommandText inserts for the same type. A new command that uses more
    // than the folder and the file name needs a case of its own, as the default covers just those
    // two.
    std::vector<const std::string*> texts;
    switch (GetType())
    {
    case kSendQJFile:
        texts = {&remoteFolder_, &transferFile_};
        break;
    case kRenameController:
        texts = {&deviceName_};
        break;
    case kRenamePanel:
        texts = {&newName_, &deviceName_, &model_};
        break;
    case kPanelGenFile:
        texts = {&remoteFolder_, &entry.fileName, &entry.model};
        break;
    case kUpdateHwProfile:
    case kClearHwProfile:
    case kLocateOn:
    case kLocateOff:
        // These commands insert only numbers, so the list stays empty and the check succeeds.
        break;
    default:
        texts = {&remoteFolder_, &entry.fileName};
        break;
    }
    for (const std::string* text : texts)
        if (!IsSafeCommandText(*text))
            return false;
    return true;
}

std::string DevMgrMsgXferDevCfg::CommandText(const FileEntry& entry, int jobId, bool restoreTieLines) const
{
    const char* r = remoteFolder_.c_str();
    const char* f = entry.fileName.c_str();
    switch (GetType())
    {
    case kProgramPanel:
        return Format("/bin/zebconfig program %s/%s -id %d\n", r, f, jobId);
    case kVerifyPanel:
        return Format("/bin/zebconfig compare %s/%s -id %d\n", r, f, jobId);
    case kProgramController:
        return ProgramControllerText(entry, jobId, restoreTieLines);
    case kVerifyController:
        // The configuration command runs between /bin/jr4down and the start of /bin/jr4, whose &
        // puts it in the background in a shell.
        return Format("/bin/jr4down\n/bin/jr4config compare %s/%s -id %d\n/bin/jr4&\n", r, f, jobId);
    case kSendQJFile:
        return Format("/bin/zebconfig sendfile %s/%s -nodeid %d -t encoding -c gzip -id %d\n", r, transferFile_.c_str(),
                      nodeId_, jobId);
    case kRenameController:
        return Format("/bin/jr4config name %s -id %d\n", deviceName_.c_str(), jobId);
    // Takes both names from the request, not from the entry; the cast matches the %u in the
    // format.
    case kRenamePanel:
        return Format("/bin/zebconfig name %s %u %s %s -id %d\n", newName_.c_str(), unsigned(nodeId_),
                      deviceName_.c_str(), model_.c_str(), jobId);
    case kControllerGenFile:
        return Format("/bin/jr4down\n/bin/jr4config genfile %s/%s -id %d\n/bin/jr4&\n", r, f, jobId);
    case kPanelGenFile:
        // Uses the entry's own node id, while the send, rename and locate commands use the
        // request's nodeId_.
        return Format("/bin/zebconfig genfile %s/%s -id %d -nodeid %d -model %s\n", r, f, jobId, entry.nodeId,
                      entry.model.c_str());
    case kUpdateHwProfile:
        return Format("/bin/jr4config chassis update -id %d", jobId);
    case kClearHwProfile:
        return Format("/bin/jr4config chassis clear -id %d", jobId);
    case kGetHwProfile:
        return Format("/bin/jr4config genfile_hw %s/%s -id %d", r, f, jobId);
    case kSetHwProfile:
        return Format("/bin/jr4down\n/bin/jr4config program_hw %s/%s -id %d\n/bin/jr4&\n", r, f, jobId);
    case kLocateOn:
        return Format("/bin/zebconfig locate %d ON -id %d", nodeId_, jobId);
    case kLocateOff:
        return Format("/bin/zebconfig locate %d OFF -id %d", nodeId_, jobId);
    default:
        // An unknown type gives an empty command, not an error.
        return "";
    }
}

std::string DevMgrMsgXferDevCfg::ProgramControllerText(const FileEntry& entry, int jobId, bool restoreTieLines) const
{
    const char* r = remoteFolder_.c_str();
    const char* f = entry.fileName.c_str();
    if (!restoreTieLines)
        return Format("/bin/jr4down\n/bin/jr4config program %s/%s -id %d\n/bin/jr4&\n", r, f, jobId);
    // "main.conf" gives "main.tiesave" in the same remote folder. The name adds only fixed letters
    // and a dot to a part of the file name, so the check of the file name covers it too.
    const std::string tieFile = FileTitle(entry.fileName) + ".tiesave";
    const std::string save = Format("/bin/router tiesave %s/%s\n/bin/qvlDelay 2\n", r, tieFile.c_str());
    const std::string restore =
        Format("/bin/qvlDelay 10\n/bin/router tieload %s/%s\n/bin/qvlDelay 3\n", r, tieFile.c_str());
    // The order matters: the ties are saved before /bin/jr4down and loaded again only after
    // /bin/jr4 has been started and the delay of 10 has run.
    return Format("%s/bin/jr4down\n/bin/jr4config program %s/%s -id %d\n/bin/jr4&\n%s", save.c_str(), r, f, jobId,
                  restore.c_str());
}
