#pragma once

#include <string>
#include <vector>

class CBufferMgr;
class CJR4Editor;

// [TIE_PARAMS] with [TIE_POOL_TABLE], and [TIE_TABLE] of the controller
// text.
class CJR4TieSections
{
public:
    static constexpr int kMaxTieLineIndex = 16000;

    static void WriteTieParamsAndPools(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteTieTable(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadTieParams(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadTiePools(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadTieTable(CJR4Editor& model, CBufferMgr& buffer);

private:
    // The array position of a tie line read with that index text.
    static int PlaceTieLine(CJR4Editor& model, const std::string& indexText, std::vector<bool>& placed, int lastPlaced);
};
