#pragma once

#include "CArchiveClass.h"

#include <array>
#include <string>

class CArchive;

// One source or destination entry as a QJ panel configuration keeps it;
// stored in the configuration's archive with its class tag (schema 1).
class CSrcDestDevQJ
{
public:
    static constexpr int kLevelCount = 16;
    static const CArchiveClass kClass;

    CSrcDestDevQJ();
    virtual ~CSrcDestDevQJ() = default;
    CSrcDestDevQJ(const CSrcDestDevQJ&) = default;
    CSrcDestDevQJ& operator=(const CSrcDestDevQJ&) = default;
    // A table that grows moves its entries rather than copying their names.
    CSrcDestDevQJ(CSrcDestDevQJ&&) noexcept = default;
    CSrcDestDevQJ& operator=(CSrcDestDevQJ&&) noexcept = default;

    void Reset();
    // Class tag, then every member but the present flag; throws
    // CArchiveException when a loaded archive ends early or names another class.
    void Serialize(CArchive& archive);

    const std::string& GetName8() const { return longName; }
    const std::string& GetName4() const { return shortName; }

    int kindWord = 0;
    int key = -1;
    std::string longName;
    std::string shortName;
    int group = -1;
    int shortGroup = -1;
    std::array<int, kLevelCount> levels{};
    int definedFlag = 0; // 1 once filled from the model's device list
    std::string text;
    int presentFlag = 1; // kept in memory only

private:
    // The two groups, the levels and the defined flag follow each other.
    static constexpr size_t kGroupAndLevelWords = 2 + kLevelCount + 1;

    void Store(CArchive& archive) const;
    void Load(CArchive& archive);
    std::array<int, kGroupAndLevelWords> GroupAndLevelWords() const;
};
