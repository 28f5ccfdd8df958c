/*
 * Stores values into a byte string in memory or loads them from one, the direction being fixed by
 * the constructor. Writes append at the end; reads move one position forward through the bytes,
 * and a call for the wrong direction or past the end throws CArchiveException. Integers are
 * little-endian, strings carry a length prefix of one, three or seven bytes, and a class is
 * written in full the first time and by its index after that. Both directions number classes in
 * order of first appearance, so a load must make its calls in the order the store made them.
 */
#include "CArchive.h"

#include "ByteOrder.h"
#include "DurableFile.h"
#include "Format.h"

#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>

namespace
{

constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigIndexTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr uint8_t kLongerLength8 = 0xFF;
constexpr uint16_t kLongerLength16 = 0xFFFF;
constexpr uint16_t kWideTextMark = 0xFFFE;
// 0xFF, 0xFFFF and a 32-bit length.
constexpr size_t kLongestLengthPrefix = 7;

// A short tag keeps its class bit in bit 15; the wide form keeps it in bit 31.
uint32_t WidenTag(uint16_t tag)
{
    // 0x8001 becomes 0x80000001: the class bit moves up and the low 15 bits stay, so that
    // ReadClass has one form to test.
    return (uint32_t(tag & kClassTag) << 16) | uint32_t(tag & ~kClassTag & 0xFFFF);
}

} // namespace

CArchive::CArchive() : mode_(store) {}

CArchive::CArchive(std::string bytes) : mode_(load), bytes_(std::move(bytes)) {}

CArchive::CArchive(const std::vector<uint8_t>& bytes) : CArchive(std::string(bytes.begin(), bytes.end())) {}

CArchive CArchive::LoadFile(const std::string& path)
{
    // An empty file opens well and gives an empty archive; the first byte wanted from it then
    // throws endOfFile.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CArchiveException(CArchiveException::fileError, "cannot open " + path);
    std::string bytes;
    try
    {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    catch (const std::ios_base::failure&)
    {
        // The stream buffer reports a failed read (a disk error, a folder) by
        // throwing, not through the stream's state.
        throw CArchiveException(CArchiveException::fileError, "cannot read " + path);
    }
    if (in.bad())
        throw CArchiveException(CArchiveException::fileError, "cannot read " + path);
    return CArchive(std::move(bytes));
}

void CArchive::StoreFile(const std::string& path) const
{
    RequireMode(store);
    if (!DurableFile::Replace(path, bytes_))
        throw CArchiveException(CArchiveException::fileError, "cannot write " + path);
}

void CArchive::RequireMode(Mode mode) const
{
    if (mode_ != mode)
        throw CArchiveException(CArchiveException::wrongMode,
                                mode == store ? "archive is loading" : "archive is storing");
}

void CArchive::Write(const void* data, size_t size)
{
    RequireMode(store);
    bytes_.append(static_cast<const char*>(data), size);
}

void CArchive::WriteByte(uint8_t value)
{
    Write(&value, 1);
}

void CArchive::WriteUInt16(uint16_t value)
{
    uint8_t bytes[2];
    ByteOrder::PutLE16(bytes, value);
    Write(bytes, sizeof bytes);
}

void CArchive::WriteUInt32(uint32_t value)
{
    uint8_t bytes[4];
    ByteOrder::PutLE32(bytes, value);
    Write(bytes, sizeof bytes);
}

// Appends size zero bytes and returns where they start, to be filled in place. The pointer holds
// only until bytes_ next grows, which may move it.
uint8_t* CArchive::Extend(size_t size)
{
    RequireMode(store);
    const size_t start = bytes_.size();
    bytes_.resize(start + size);
    return reinterpret_cast<uint8_t*>(bytes_.data() + start);
}

size_t CArchive::PutLength(uint8_t* at, size_t length)
{
    // Lengths up to 254 take one byte, since 255 announces a longer form: 255 itself is stored as
    // FF FF 00.
    if (length < kLongerLength8)
    {
        at[0] = static_cast<uint8_t>(length);
        return 1;
    }
    at[0] = kLongerLength8;
    // The three-byte form stops at 0xFFFD, because ReadString takes 0xFFFE for wide text and
    // 0xFFFF for a 32-bit length. From 0xFFFE on all seven bytes are used.
    if (length < kWideTextMark)
    {
        ByteOrder::PutLE16(at + 1, static_cast<uint16_t>(length));
        return 3;
    }
    ByteOrder::PutLE16(at + 1, kLongerLength16);
    ByteOrder::PutLE32(at + 3, static_cast<uint32_t>(length));
    return kLongestLengthPrefix;
}

// Runs PutLength on a scratch prefix, so the count agrees with what PutString writes: a 300-byte
// text needs 3 + 300 = 303 bytes.
size_t CArchive::StoredSize(const std::string& text)
{
    uint8_t prefix[kLongestLengthPrefix];
    return PutLength(prefix, text.size()) + text.size();
}

// Checks no bounds: at must have StoredSize(text) bytes of room. The result points just past the
// text, where the next value can go.
uint8_t* CArchive::PutString(uint8_t* at, const std::string& text)
{
    at += PutLength(at, text.size());
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

void CArchive::WriteString(const std::string& text)
{
    uint8_t prefix[kLongestLengthPrefix];
    Write(prefix, PutLength(prefix, text.size()));
    Write(text.data(), text.size());
}

void CArchive::RequireAvailable(size_t size) const
{
    RequireMode(load);
    // Subtracting from the size cannot wrap while position_ stays within bytes_, whereas position_
    // + size could overflow for a huge size.
    if (size > bytes_.size() - position_)
        throw CArchiveException(
            CArchiveException::endOfFile,
            Format("archive ends at byte %zu, %zu more wanted at byte %zu", bytes_.size(), size, position_));
}

void CArchive::Read(void* data, size_t size)
{
    // Throws before anything is copied or the position moves.
    RequireAvailable(size);
    std::memcpy(data, bytes_.data() + position_, size);
    position_ += size;
}

uint8_t CArchive::ReadByte()
{
    uint8_t value;
    Read(&value, 1);
    return value;
}

uint16_t CArchive::ReadUInt16()
{
    uint8_t bytes[2];
    Read(bytes, sizeof bytes);
    return ByteOrder::GetLE16(bytes);
}

uint32_t CArchive::ReadUInt32()
{
    uint8_t bytes[4];
    Read(bytes, sizeof bytes);
    return ByteOrder::GetLE32(bytes);
}

std::string CArchive::ReadString()
{
    uint32_t length = ReadByte();
    if (length == kLongerLength8)
    {
        length = ReadUInt16();
        // The wide-text mark introduces a UTF-16 text, which this system never writes.
        if (length == kWideTextMark)
            throw CArchiveException(CArchiveException::badFormat, "wide text in archive");
        if (length == kLongerLength16)
            length = ReadUInt32();
    }
    // Needed before substr, which would quietly shorten a length that is too large and let
    // position_ run past the end.
    RequireAvailable(length);
    std::string text = bytes_.substr(position_, length);
    position_ += length;
    return text;
}

// When loading, the result may be another class than cls, so the caller must go by the returned
// one.
const CArchiveClass& CArchive::SerializeClass(const CArchiveClass& cls)
{
    if (IsStoring())
    {
        WriteClass(cls);
        return cls;
    }
    return ReadClass(cls);
}

void CArchive::WriteClass(const CArchiveClass& cls)
{
    RequireMode(store);
    // Classes are told apart by address, so a class counts as already stored only if the same
    // object is passed again.
    auto found = storedClasses_.find(&cls);
    if (found == storedClasses_.end())
    {
        WriteUInt16(kNewClassTag);
        WriteUInt16(cls.Schema());
        WriteUInt16(static_cast<uint16_t>(cls.Name().size()));
        Write(cls.Name().data(), cls.Name().size());
        // Taken before the insertion, so the first class gets index 1 and 0 is never given out.
        const uint32_t index = static_cast<uint32_t>(storedClasses_.size() + 1);
        storedClasses_.emplace(&cls, index);
    }
    else if (found->second < kBigIndexTag)
    {
        // Index 1 gives 0x8001. Index 0x7FFF would give 0xFFFF, the tag of a new class, so from
        // there on the 32-bit form is used.
        WriteUInt16(static_cast<uint16_t>(kClassTag | found->second));
    }
    else
    {
        WriteUInt16(kBigIndexTag);
        WriteUInt32(kBigClassTag | found->second);
    }
}

const CArchiveClass& CArchive::ReadClass(const CArchiveClass& expected)
{
    const uint16_t tag = ReadUInt16();
    const CArchiveClass* cls;
    if (tag == kNewClassTag)
    {
        cls = &LoadNewClass();
    }
    else
    {
        const uint32_t wide = tag == kBigIndexTag ? ReadUInt32() : WidenTag(tag);
        // Without the class bit the tag stands for an object, which cannot be accepted here.
        if ((wide & kBigClassTag) == 0)
            throw CArchiveException(CArchiveException::badIndex,
                                    Format("object tag 0x%X where a class was expected", wide));
        cls = &LoadKnownClass(wide & ~kBigClassTag);
    }
    if (!cls->IsDerivedFrom(expected))
        throw CArchiveException(CArchiveException::badClass,
                                "class " + cls->Name() + " where " + expected.Name() + " was expected");
    return *cls;
}

const CArchiveClass& CArchive::LoadNewClass()
{
    const uint16_t schema = ReadUInt16();
    // The name's length is a plain 16-bit number, as WriteClass stores it, not the prefix
    // ReadString expects.
    std::string name(ReadUInt16(), '\0');
    Read(name.data(), name.size());
    const CArchiveClass* cls = CArchiveClass::FromName(name);
    if (cls == nullptr)
        throw CArchiveException(CArchiveException::badClass, "unknown class " + name);
    if (cls->Schema() != schema)
        throw CArchiveException(CArchiveException::badSchema,
                                Format("class %s has schema %u, not %u", name.c_str(), schema, cls->Schema()));
    // Added only once name and schema have passed; the place in the list is the index that later
    // tags refer to.
    loadedClasses_.push_back(cls);
    return *cls;
}

const CArchiveClass& CArchive::LoadKnownClass(uint32_t index)
{
    // Refuses 0, which WriteClass never gives, and indexes of classes this archive has not
    // introduced yet, so a damaged tag cannot read outside the list.
    if (index == 0 || index >= loadedClasses_.size())
        throw CArchiveException(CArchiveException::badIndex, Format("class index %u not yet given", index));
    return *loadedClasses_[index];
}
