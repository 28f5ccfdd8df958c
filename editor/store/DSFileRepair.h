#pragma once

#include "DSBlockFile.h"
#include "DSEntryFile.h"
#include "DSRepairReport.h"

#include <cstdint>
#include <vector>

// Brings the three files of a database back to a state every operation can
// work on after a process was killed between their writes. The writes of an
// operation are ordered so that a kill leaves at worst blocks or index
// records past the end of the other file and chains nothing reaches; files
// of earlier versions could also hold index records past the block file.
// The repair changes memory only; the database writes it as a batch. Intact
// files are left exactly as they are. Damage that no kill leaves (a chain
// that loops, blocks shared by two chains) is left for the operations to
// refuse. A block whose checksum does not match its bytes is damage the
// chain through it loses from that block on. Every entry that loses bytes it
// had committed, or keeps a chain that cannot be read, is named in the
// report.
class DSFileRepair
{
public:
    DSFileRepair(DSEntryFile& directory, DSEntryFile& index, DSBlockFile& blocks, DSRepairReport& report)
        : directory_(directory), index_(index), blocks_(blocks), report_(report)
    {
    }

    // Repairs in memory; the files are not touched.
    bool Run();
    // Cuts the files back to whole records, which memory already holds.
    bool CutPartialRecords();

private:
    void MatchLengths();
    bool WalkChains();
    bool WalkChain(uint32_t d);
    bool FreeEntry(uint32_t d, const DSDirEntry& entry);
    bool CutChain(uint32_t d, uint32_t last, uint64_t sizeBefore);
    bool EmptyChain(uint32_t first);
    bool FreeUnreached();
    void Lose(const DSDirEntry& entry);

    DSEntryFile& directory_;
    DSEntryFile& index_;
    DSBlockFile& blocks_;
    DSRepairReport& report_;
    std::vector<bool> reached_;
};
