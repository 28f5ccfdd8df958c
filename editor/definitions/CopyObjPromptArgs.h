#pragma once

#include <string>

// The question whether a device that the destination store has already is
// overwritten. Results: IDYES, IDNO, kYesToAll, kNoToAll.
struct CopyObjPromptArgs
{
    static constexpr int kYesToAll = 1141;
    static constexpr int kNoToAll = 1142;

    std::string name;
};
