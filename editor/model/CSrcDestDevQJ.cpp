#include "CSrcDestDevQJ.h"

#include "ByteOrder.h"
#include "CArchive.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr uint16_t kSchema = 1;
constexpr size_t kWordSize = 4;

// A run of words that follow each other in the stored form; the place
// after them.
template <size_t N>
uint8_t* PutWords(uint8_t* at, const std::array<int, N>& words)
{
    for (const int word : words)
    {
        ByteOrder::PutLE32(at, static_cast<uint32_t>(word));
        at += kWordSize;
    }
    return at;
}

template <size_t N>
std::array<int, N> ReadWords(CArchive& archive)
{
    std::array<uint8_t, N * kWordSize> bytes;
    archive.Read(bytes.data(), bytes.size());
    std::array<int, N> words;
    for (size_t index = 0; index < N; ++index)
        words[index] = static_cast<int>(ByteOrder::GetLE32(bytes.data() + index * kWordSize));
    return words;
}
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
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive);
}

// An entry goes to the archive in one piece: the tables of a panel hold
// thousands of entries, stored at every save and open.
void CSrcDestDevQJ::Store(CArchive& archive) const
{
    const std::array<int, 2> head{kindWord, key};
    const std::array<int, kGroupAndLevelWords> words = GroupAndLevelWords();
    const size_t size = (head.size() + words.size()) * kWordSize + CArchive::StoredSize(longName) +
                        CArchive::StoredSize(shortName) + CArchive::StoredSize(text);
    uint8_t* at = PutWords(archive.Extend(size), head);
    at = CArchive::PutString(at, longName);
    at = CArchive::PutString(at, shortName);
    at = PutWords(at, words);
    CArchive::PutString(at, text);
}

void CSrcDestDevQJ::Load(CArchive& archive)
{
    const auto head = ReadWords<2>(archive);
    kindWord = head[0];
    key = head[1];
    longName = archive.ReadString();
    shortName = archive.ReadString();
    const auto words = ReadWords<kGroupAndLevelWords>(archive);
    group = words[0];
    shortGroup = words[1];
    std::copy_n(words.begin() + 2, kLevelCount, levels.begin());
    definedFlag = words.back();
    text = archive.ReadString();
}

// The groups, the levels and the defined flag, in their stored order.
std::array<int, CSrcDestDevQJ::kGroupAndLevelWords> CSrcDestDevQJ::GroupAndLevelWords() const
{
    std::array<int, kGroupAndLevelWords> words;
    words[0] = group;
    words[1] = shortGroup;
    std::copy(levels.begin(), levels.end(), words.begin() + 2);
    words.back() = definedFlag;
    return words;
}
