/*
 * Opens and closes one file and does its record arithmetic, turning pending runs into writes or
 * cuts at byte offsets.
 */
#include "DSFile.h"

#include "PathMapping.h"

bool DSFile::OpenFile(const std::string& path)
{
    Close();
    if (!file_.Open(ResolvePath(path)))
        return false;
    path_ = path;
    return true;
}

void DSFile::Close()
{
    file_.Close();
    path_.clear();
}

uint32_t DSFile::RecordsIn(uint64_t fileSize, uint64_t headerSize, size_t recordSize)
{
    // A partial last record is not counted: 45 bytes with a 12-byte header and 6-byte records give
    // 33 / 6 = 5.
    return fileSize > headerSize ? uint32_t((fileSize - headerSize) / recordSize) : 0;
}

bool DSFile::WriteStep(uint64_t headerSize, size_t recordSize, const DSPendingSlots::Run& run, const uint8_t* records)
{
    uint64_t offset = headerSize + uint64_t(recordSize) * run.first;
    if (run.cut)
        return file_.Truncate(offset);
    return file_.WriteAt(offset, records, recordSize * run.count);
}

bool DSFile::CutAfter(uint64_t length, bool& cut)
{
    uint64_t size = 0;
    cut = false;
    if (!FileSize(size))
        return false;
    cut = size > length;
    return !cut || file_.Truncate(length);
}
