#pragma once

#include <string>
#include <vector>

// The controller's NFS mount: the fields in and, on IDOK, out; the
// candidate addresses offered (an empty one ends the list).
struct CommParamArgs
{
    std::string dataSubdirectory;
    std::string mountDirectory;
    std::string mountPoint;
    std::string mountPointIp;
    std::vector<std::string> candidates;
};
