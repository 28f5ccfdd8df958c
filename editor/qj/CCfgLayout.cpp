/*
 * Divides a panel's keys into partitions and maps physical keys to logical buttons. The model code
 * drives the sizes: Reset derives keyCount from it and fits keyMap and mapEntries to that, so a
 * model must be set before partitions or keys are. Until the first Reset the vectors are empty and
 * the partition and key setters change nothing. Serialize follows the same route, reading the
 * model code before the arrays it sizes.
 */
#include "CCfgLayout.h"

#include "CfgArchive.h"

#include <algorithm>

const CArchiveClass CCfgLayout::kClass("CCfgLayout", 1);

int CCfgLayout::ModelCode(const std::string& modelText)
{
    if (modelText == "ZEB-QJ32")
        return kQJ32;
    if (modelText == "ZEB-QJ80")
        return kQJ80;
    if (modelText == "ZEB-QJ16")
        return kQJ16;
    return kNoModel;
}

void CCfgLayout::SetModel(const std::string& modelText)
{
    const int code = ModelCode(modelText);
    // An unknown text keeps the previous model code, yet the layout is still reset.
    if (code != kNoModel)
        modelCode = code;
    Reset();
}

void CCfgLayout::SetModelCode(int code)
{
    modelCode = code;
    Reset();
}

void CCfgLayout::Reset()
{
    identifier = number = -1;
    name.clear();
    text.clear();
    // For example, kQJ80 gives 80 keys and any other code gives 38.
    keyCount = KeyCountOf(modelCode);
    m_validpartition.assign(kPartitionCount, partition());
    keyMap.assign(static_cast<size_t>(keyCount), -1);
    mapEntries.assign(static_cast<size_t>(keyCount), API_LAYOUT());
    // Each key starts mapped to its own number; key 5 gets Pbutton 5.
    for (int key = 0; key < keyCount; ++key)
        mapEntries[static_cast<size_t>(key)].Pbutton = key;
}

void CCfgLayout::SetPartition(int index, bool used, const std::string& partitionName, int colour, bool navigation)
{
    if (index < 0 || index >= static_cast<int>(m_validpartition.size()))
        return;
    partition& target = m_validpartition[static_cast<size_t>(index)];
    target.used = used;
    target.name = partitionName;
    target.colour = colour;
    target.navigation = navigation;
}

void CCfgLayout::SetPartitionKeyCount(int index, int keys)
{
    if (index >= 0 && index < static_cast<int>(m_validpartition.size()))
        m_validpartition[static_cast<size_t>(index)].keyCount = keys;
}

void CCfgLayout::SetKeyPartition(int key, int partitionIndex)
{
    if (key >= 0 && key < keyCount)
        keyMap[static_cast<size_t>(key)] = partitionIndex;
}

void CCfgLayout::SetMapEntry(int key, const API_LAYOUT& entry)
{
    if (key >= 0 && key < keyCount)
        mapEntries[static_cast<size_t>(key)] = entry;
}

std::string CCfgLayout::GetPartitionName(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_validpartition.size()))
        return {};
    return m_validpartition[static_cast<size_t>(index)].name;
}

int CCfgLayout::CountKeysOf(int partitionIndex) const
{
    return static_cast<int>(std::count(keyMap.begin(), keyMap.end(), partitionIndex));
}

void CCfgLayout::RecountPartitionKeys()
{
    // A count set explicitly is kept; only a 0 is replaced by the number of keyMap entries naming
    // the partition.
    for (size_t index = 0; index < m_validpartition.size(); ++index)
        if (m_validpartition[index].keyCount == 0)
            m_validpartition[index].keyCount = CountKeysOf(static_cast<int>(index));
}

void CCfgLayout::Serialize(CArchive& archive)
{
    archive.SerializeClass(kClass);
    // Held in locals because Reset, needed on loading to size the arrays, would wipe the members.
    int keptIdentifier = identifier;
    int keptNumber = number;
    std::string keptName = name;
    CfgArchive::Int(archive, keptIdentifier);
    CfgArchive::Int(archive, keptNumber);
    CfgArchive::Text(archive, keptName);
    CfgArchive::Int(archive, modelCode);
    if (archive.IsLoading())
    {
        Reset();
        identifier = keptIdentifier;
        number = keptNumber;
        name = keptName;
    }
    for (partition& part : m_validpartition)
    {
        CfgArchive::Flag(archive, part.used);
        CfgArchive::Text(archive, part.name);
        CfgArchive::Int(archive, part.colour);
        CfgArchive::Flag(archive, part.navigation);
    }
    for (int& index : keyMap)
        CfgArchive::Int(archive, index);
    // Lpanel and Lbutton are stored before Pbutton, unlike the order in the struct.
    for (API_LAYOUT& entry : mapEntries)
        for (int* field : {&entry.Lpanel, &entry.Lbutton, &entry.Pbutton, &entry.region, &entry.regionIndex})
            CfgArchive::Int(archive, *field);
    CfgArchive::Text(archive, text);
    // Partition key counts are not stored, so a load derives them from keyMap.
    if (archive.IsLoading())
        RecountPartitionKeys();
}
