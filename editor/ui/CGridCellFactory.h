#pragma once

#include <memory>
#include <string>

class CGridCellBase;

// Creates grid cells by class name, as owners name them in SetCellType.
class CGridCellFactory
{
public:
    // Null for a name that is not a grid cell class.
    static std::unique_ptr<CGridCellBase> Create(const std::string& className);
};
