#pragma once

#include <string>
#include <vector>

// "Program Panels By Area" as non-GUI code opens it: the areas to offer go
// in, the chosen one (empty when none was chosen) comes back. Results: IDOK
// or IDCANCEL.
struct PrgPanelsByAreaArgs
{
    std::vector<std::string> areas;
    std::string chosenArea;
};
