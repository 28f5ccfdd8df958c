#pragma once

#include <string>

class CBufferMgr;
class CJR4Editor;
struct LevelConfigData;

// [MX_ROUTER], [PL_PARAMS], [ROUTER_TABLE] and [LEVEL_TABLE] of the
// controller text.
class CJR4RouterSections
{
public:
    static void WriteMxRouter(CJR4Editor& model, CBufferMgr& buffer);
    static void WritePlParams(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteRouterTable(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteLevelTable(CJR4Editor& model, CBufferMgr& buffer);
    // One row of the level table, without its line end.
    static std::string FormatLevelRow(const LevelConfigData& level);

    static void ReadMxRouter(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadPlParams(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadRouterTable(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadLevelTable(CJR4Editor& model, CBufferMgr& buffer);
};
