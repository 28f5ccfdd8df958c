#include "CSrcDestDevQJ.h"

#include "CArchive.h"

#include <cstdint>

namespace
{
void SerializeInt(CArchive& archive, int& value)
{
    if (archive.IsStoring())
        archive.WriteInt32(value);
    else
        value = archive.ReadInt32();
}

void SerializeText(CArchive& archive, std::string& text)
{
    if (archive.IsStoring())
        archive.WriteString(text);
    else
        text = archive.ReadString();
}

constexpr uint16_t kSchema = 1;
} // namespace

const CArchiveClass CSrcDestDevQJ::kClass("CSrcDestDevQJ", kSchema);

CSrcDestDevQJ::CSrcDestDevQJ()
{
    levels.fill(-1);
}

void CSrcDestDevQJ::Reset()
{
    *this = CSrcDestDevQJ();
}

void CSrcDestDevQJ::Serialize(CArchive& archive)
{
    archive.SerializeClass(kClass);
    SerializeInt(archive, kindWord);
    SerializeInt(archive, key);
    SerializeText(archive, longName);
    SerializeText(archive, shortName);
    SerializeInt(archive, group);
    SerializeInt(archive, shortGroup);
    for (int& level : levels)
        SerializeInt(archive, level);
    SerializeInt(archive, definedFlag);
    SerializeText(archive, text);
}
