#pragma once

#include <string>

class CArchive;

// The count header in front of every group of QJ configuration records:
// the version of the records that follow and their number. A panel header
// also carries the creation date, the panel name and its id.
class CCfgHeader
{
public:
    virtual ~CCfgHeader() = default;

    void Reset() { *this = CCfgHeader(); }
    // The nine header fields; no class tag.
    void SerializeFields(CArchive& archive);

    int version = -1;
    std::string format = "00.01";
    std::string date;
    std::string name = "Blank";
    std::string description = "Blank";
    int id = 0;
    int kind = 0; // 1 for the header of a layout, 6 for a crosspoint list header
    int count = 0;
    int reserved = 0;
};
