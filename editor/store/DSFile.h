#pragma once

#include "DSPendingSlots.h"
#include "ExclusiveFile.h"

#include <cstdint>
#include <string>

// One file of a record-store database, held open without sharing: a header,
// then fixed-size records numbered from 0. Changes wait in memory until the
// batch that made them is written, in the order its database chooses.
class DSFile
{
public:
    bool IsOpen() const { return file_.IsOpen(); }
    const std::string& Path() const { return path_; }
    void Close();

protected:
    // Opens (creating when missing) the file at a path text; false when it
    // cannot be opened or another open holds it.
    bool OpenFile(const std::string& path);
    bool FileSize(uint64_t& size) const { return file_.Size(size); }
    // Cuts the file to `length` bytes when it is longer; `cut` tells whether it was.
    bool CutAfter(uint64_t length, bool& cut);
    // The number of whole records after a header of `headerSize` bytes.
    static uint32_t RecordsIn(uint64_t fileSize, uint64_t headerSize, size_t recordSize);
    // Writes one step of a pending write: records `run.first` ... held one
    // after another in `records`, or the cut of the file after run.first
    // records.
    bool WriteStep(uint64_t headerSize, size_t recordSize, const DSPendingSlots::Run& run, const uint8_t* records);

    ExclusiveFile file_;

private:
    std::string path_;
};
