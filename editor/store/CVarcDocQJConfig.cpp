/*
 * Turns a QJ panel's text file into a gzip file and queues a request to send it to the controller.
 * WriteQJConfigGz checks the name, finds the controller and fills the request before it
 * compresses, so a refused name or a missing controller leaves the text file untouched.
 * CompressQJText opens both files, runs them through GzipFile and deletes the text once the
 * compressed file has closed without error. The request is queued last, when the file it names is
 * complete on disk.
 */
#include "CVarcDoc.h"

#include "CVarcApp.h"
#include "DevMgrMsgXferDevCfg.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Size in bytes of both the read buffer and the write buffer in GzipFile.
constexpr size_t kChunk = 32768;
// deflate's gzip wrapper: 15 window bits plus 16.
constexpr int kGzipWindowBits = 31;
constexpr int kMemoryLevel = 8;
// -1 asks zlib for its own default level instead of one from 0 to 9.
constexpr int kDefaultLevel = -1;

std::string LowerCase(std::string text)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The controller reads the file by a name that lands in its command line
// and on its mount: a blank, a separator or a parent step would break it.
bool IsUsableInFileName(const std::string& deviceName)
{
    return deviceName.find_first_of(" /\\") == std::string::npos && deviceName.find("..") == std::string::npos;
}

struct FileCloser
{
    void operator()(std::FILE* file) const
    {
        if (file != nullptr)
            std::fclose(file);
    }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Deflates what the stream holds into the output; false on a short write.
bool DrainInto(z_stream& stream, int flush, FILE* output, std::vector<unsigned char>& buffer)
{
    // A completely filled buffer may mean that more output is waiting, so the loop runs until
    // deflate leaves room. With 40000 bytes pending, the first round writes 32768 and the second
    // the other 7232.
    do
    {
        stream.avail_out = static_cast<uInt>(buffer.size());
        stream.next_out = buffer.data();
        deflate(&stream, flush);
        const size_t produced = buffer.size() - stream.avail_out;
        if (std::fwrite(buffer.data(), 1, produced, output) != produced || std::ferror(output))
            return false;
    } while (stream.avail_out == 0);
    return true;
}
} // namespace

// Returns zlib's code when deflate cannot be started, -1 after a read or write failure, and 0 once
// the stream is finished. Both files stay open and belong to the caller.
int CVarcDoc::GzipFile(FILE* input, FILE* output, int level)
{
    z_stream stream{};
    const int started = deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (started != Z_OK)
        return started;
    std::vector<unsigned char> in(kChunk);
    std::vector<unsigned char> out(kChunk);
    int flush = Z_BLOCK;
    while (flush != Z_FINISH)
    {
        stream.avail_in = static_cast<uInt>(std::fread(in.data(), 1, in.size(), input));
        if (std::ferror(input))
        {
            // deflateInit2 allocated the stream's state, and z_stream has no destructor, so each
            // way out after the start has to end it.
            deflateEnd(&stream);
            return -1;
        }
        // The end shows only after a read runs into it. A text of exactly 32768 bytes takes two
        // rounds: the second reads 0 bytes and passes Z_FINISH, which completes the gzip stream.
        // An empty text gets Z_FINISH at once.
        flush = std::feof(input) ? Z_FINISH : Z_BLOCK;
        stream.next_in = in.data();
        if (!DrainInto(stream, flush, output, out))
        {
            deflateEnd(&stream);
            return -1;
        }
    }
    deflateEnd(&stream);
    return 0;
}

void CVarcDoc::ReportZlibError(int code)
{
    std::fputs("zpipe: ", stderr);
    switch (code)
    {
    // Z_ERRNO is -1, the value GzipFile returns for a failed read or write.
    case Z_ERRNO:
        if (std::ferror(stdin))
            std::fputs("error reading stdin\n", stderr);
        if (std::ferror(stdout))
            std::fputs("error writing stdout\n", stderr);
        break;
    case Z_STREAM_ERROR:
        std::fputs("invalid compression level\n", stderr);
        break;
    case Z_DATA_ERROR:
        std::fputs("invalid or incomplete deflate data\n", stderr);
        break;
    case Z_MEM_ERROR:
        std::fputs("out of memory\n", stderr);
        break;
    case Z_VERSION_ERROR:
        std::fputs("zlib version mismatch!\n", stderr);
        break;
    default:
        break;
    }
}

void CVarcDoc::WriteQJConfigGz(const std::string& deviceName, const std::string& textPath)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr || !app->StartNfsServer())
        return;
    if (!IsUsableInFileName(deviceName))
    {
        ShowMessageBox(Format("Program QJ Panel: invalid device name %s", deviceName.c_str()), MB_OK);
        return;
    }
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(deviceName, "", -1);
    dataStore.IsDeviceActive(deviceName);
    ControllerLink controller;
    if (GetControllerAddress(controller.address, controller.port, controller.name) == 0)
    {
        ShowMessageBox("Program requires a Controller on line and a unique name.", MB_OK);
        return;
    }
    request->SetDeviceName(deviceName.c_str());
    request->SetControllerAddress(controller.address.c_str());
    request->SetControllerPort(controller.port);
    request->SetType(DevMgrMsgXferDevCfg::kSendQJFile);
    request->SetNodeId(dataStore.GetDeviceId(deviceName));
    // Device "AB1" gives "varcab1config.gz". Only the file name is lowered; the request keeps the
    // device name as it was passed in.
    const std::string transferName = LowerCase(Format("varc%sConfig.gz", deviceName.c_str()));
    if (!CompressQJText(textPath, std::string(request->GetLocalFolder()) + "\\" + transferName))
        return;
    // The request gets the bare file name, without the local folder used for writing.
    request->SetTransferFile(transferName.c_str());
    request->AddFile(deviceName.c_str(), ConfFileName(deviceName).c_str());
    QueueTransferRequest(std::move(request), "Could not start configuration transfers.");
}

// The text file goes once its compressed form is complete; after a failure
// it stays for a look.
bool CVarcDoc::CompressQJText(const std::string& textPath, const std::string& outputPath)
{
    FileHandle input(std::fopen(ResolvePath(textPath).c_str(), "rb"));
    if (!input)
    {
        ShowMessageBox(Format("Program QJ Panel File open error (fp1): %s", PathOnThisComputer(textPath).c_str()),
                       MB_OK);
        return false;
    }
    FileHandle output(std::fopen(ResolvePath(outputPath).c_str(), "wb"));
    if (!output)
    {
        ShowMessageBox(Format("Program QJ Panel File open error (fp2): %s", PathOnThisComputer(outputPath).c_str()),
                       MB_OK);
        return false;
    }
    int result = GzipFile(input.get(), output.get(), kDefaultLevel);
    ReportZlibError(result);
    // Windows refuses to delete a file that is still open this way, so the text is closed before
    // the remove below.
    input.reset();
    // Buffered bytes may reach the disk only at fclose, so its result counts as a write result.
    // release() hands the file over, which keeps FileCloser from closing it twice.
    if (std::fclose(output.release()) != 0 && result == 0)
        result = -1;
    if (result != 0)
    {
        ShowMessageBox(Format("Program QJ Panel gzip error %d", result), MB_OK);
        return false;
    }
    std::remove(ResolvePath(textPath).c_str());
    return true;
}
