#pragma once

#include "DSMgr.h"

#include <string>
#include <vector>

// Copies device objects from one store folder to another through two
// managers of its own, asking per object (mode 1) or not (mode 0) when the
// destination has the object already. Edit copies that the destination has
// are never overwritten.
class CStoreCopier
{
public:
    CStoreCopier(const std::string& sourceDirectory, const std::string& destinationDirectory);
    ~CStoreCopier();
    CStoreCopier(const CStoreCopier&) = delete;
    CStoreCopier& operator=(const CStoreCopier&) = delete;

    // The number of devices that should have been copied and were not.
    int Copy(const std::vector<std::string>& deviceNames, int mode);

private:
    enum class Choice
    {
        copy,
        skip,
        stop
    };

    Choice Decide(const std::string& name, bool& yesToAll);
    bool CopyObject(const DSObjectRef& source, const std::string& name);
    bool CreateInDestination(const DSObjectRef& source, DSObjectRef& created);

    DSMgr source_;
    DSMgr destination_;
    int sourceId_ = -1;
    int destinationId_ = -1;
};
