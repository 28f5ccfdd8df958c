#pragma once

#include <string>

class CConfParse;
class CJR4Editor;
class CRefusedImportNames;
class CSrcDestDeviceDef;

// Reads the source and destination list files of the older management
// software into a JR-4 model. List A (".qsm", ".qdm") gives each device a
// two-token name, decimal level numbers and groups; list B (".psn",
// ".pdn") a one-token name and three-character level codes. Kind 1 adds
// sources, 2 destinations; a name the list already holds is dropped, and
// a name the panel texts could not read back is left out and noted.
class CPdkToolbox
{
public:
    static constexpr int kSources = 1;
    static constexpr int kDestinations = 2;

    // 0 when the file is refused (nothing changes; a message says why: not
    // a file, unreadable, empty or no text), else 1.
    static int ReadListA(const std::string& path, CJR4Editor& model, int kind, CRefusedImportNames& refused);
    static int ReadListB(const std::string& path, CJR4Editor& model, int kind, CRefusedImportNames& refused);
    static std::string GetToken(CConfParse& parser);
    // True when the token, trimmed on both sides, ends with ":".
    static bool IsHeading(const std::string& token);
    // The level value of a list B code: "0ff" none, "00c" the level's
    // disconnect input, else (c0 & 3) x 160 + 10 x hex(c1) + hex(c2).
    static int LevelOfCode(const std::string& field, const CJR4Editor& model, int level);

private:
    static void ParseListA(CConfParse& parser, CJR4Editor& model, int kind, CRefusedImportNames& refused);
    static void ParseListB(CConfParse& parser, CJR4Editor& model, int kind, CRefusedImportNames& refused);
    static void ReadDecimalLevels(CConfParse& parser, CSrcDestDeviceDef& record);
    static void ReadCodedLevels(CConfParse& parser, const CJR4Editor& model, CSrcDestDeviceDef& record);
    static bool SkipToFirstDigit(CConfParse& parser);
    static void SetGroups(CJR4Editor& model, CSrcDestDeviceDef& record);
    static void AddRecord(CJR4Editor& model, int kind, CSrcDestDeviceDef& record);
};
