#pragma once

#include <string>

// The question whether a device that the destination store has already is
// overwritten. Results: IDYES, IDNO, kYesToAll, kNoToAll (the dialog's own
// "Yes" and "No" buttons end it with IDOK and IDCANCEL; its runner answers
// them as IDYES and IDNO).
struct CopyObjPromptArgs
{
    static constexpr int kYesToAll = 1141;
    static constexpr int kNoToAll = 1142;

    std::string name;
};
