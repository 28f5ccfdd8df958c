// A hardware-profile file as it arrives from the controller and is read
// into the controller model's chassis table (every chassis section of the
// text), then written as the profile text and read again; both written
// texts must be equal. One model serves every input.

#include "CBufferMgr.h"
#include "CJR4ChassisSection.h"
#include "CJR4Editor.h"
#include "FuzzConsole.h"
#include "FuzzSilentBoxes.h"
#include "FuzzTarget.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kReadMode = 1;
constexpr int kWriteMode = 2;

CJR4Editor& Model()
{
    static CJR4Editor model;
    return model;
}

std::string ReadAndWrite(const std::string& text)
{
    CBufferMgr in;
    in.BeginTransfer(kWriteMode);
    in.WriteString(text);
    in.EndTransfer(0);
    Model().ChassisTable() = CChassisTableDef();
    Model().ParseChassisTableOnly(in);
    CBufferMgr out;
    out.BeginTransfer(kWriteMode);
    CJR4ChassisSection::WriteProfileText(Model().ChassisTable(), out);
    out.EndTransfer(0);
    out.BeginTransfer(kReadMode);
    std::string written(out.GetContiguousCopy(), size_t(out.GetByteCount()));
    out.EndTransfer(1);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSilenceConsole();
    FuzzAnswerBoxesSilently();
    const std::string first = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    if (ReadAndWrite(first) != first)
        std::abort();
    return 0;
}
