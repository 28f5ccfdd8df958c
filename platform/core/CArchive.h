#pragma once

#include "CArchiveClass.h"
#include "CArchiveException.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Byte codec of the framework archive in which documents and records are
// stored: numbers little-endian, texts with a one-, three- or seven-byte
// length prefix, class tags with schema numbers. A storing archive collects
// bytes in memory; a loading archive reads from bytes in memory. Every
// failure throws CArchiveException.
class CArchive
{
public:
    enum Mode
    {
        store,
        load
    };

    // An empty storing archive.
    CArchive();
    // A loading archive over these bytes.
    explicit CArchive(std::string bytes);
    explicit CArchive(const std::vector<uint8_t>& bytes);

    static CArchive LoadFile(const std::string& path);
    // Replaces the file with the stored bytes as one step (DurableFile):
    // when that fails the file is as it was and CArchiveException is thrown.
    void StoreFile(const std::string& path) const;

    bool IsStoring() const { return mode_ == store; }
    bool IsLoading() const { return mode_ == load; }
    const std::string& Bytes() const { return bytes_; }
    // Sizes a storing archive's buffer once for about this many bytes, so
    // that a large store is not copied again and again as it grows.
    void Reserve(size_t size) { bytes_.reserve(size); }
    // Hands the stored bytes over without a copy; the archive is empty after.
    std::string TakeBytes() { return std::move(bytes_); }
    bool IsAtEnd() const { return position_ >= bytes_.size(); }

    void WriteByte(uint8_t value);
    void WriteUInt16(uint16_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
    void WriteString(const std::string& text);
    void Write(const void* data, size_t size);
    // Room for size more bytes at the end of a storing archive, for a record
    // encoded in one piece rather than value by value; the place is valid
    // until the next write.
    uint8_t* Extend(size_t size);
    // How many bytes a text takes in an archive, its length prefix included.
    static size_t StoredSize(const std::string& text);
    // Puts a text as WriteString writes it; the place after it.
    static uint8_t* PutString(uint8_t* at, const std::string& text);

    uint8_t ReadByte();
    uint16_t ReadUInt16();
    uint32_t ReadUInt32();
    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    std::string ReadString();
    void Read(void* data, size_t size);

    // Stores the class tag of cls, or loads one and checks that it names
    // cls or a class derived from it, with the registered schema.
    const CArchiveClass& SerializeClass(const CArchiveClass& cls);
    void WriteClass(const CArchiveClass& cls);
    const CArchiveClass& ReadClass(const CArchiveClass& expected);

    CArchive& operator<<(uint8_t value)
    {
        WriteByte(value);
        return *this;
    }
    CArchive& operator<<(uint16_t value)
    {
        WriteUInt16(value);
        return *this;
    }
    CArchive& operator<<(uint32_t value)
    {
        WriteUInt32(value);
        return *this;
    }
    CArchive& operator<<(int32_t value)
    {
        WriteInt32(value);
        return *this;
    }
    CArchive& operator<<(const std::string& text)
    {
        WriteString(text);
        return *this;
    }
    CArchive& operator>>(uint8_t& value)
    {
        value = ReadByte();
        return *this;
    }
    CArchive& operator>>(uint16_t& value)
    {
        value = ReadUInt16();
        return *this;
    }
    CArchive& operator>>(uint32_t& value)
    {
        value = ReadUInt32();
        return *this;
    }
    CArchive& operator>>(int32_t& value)
    {
        value = ReadInt32();
        return *this;
    }
    CArchive& operator>>(std::string& text)
    {
        text = ReadString();
        return *this;
    }

private:
    // The length prefix of a text; how many bytes it took.
    static size_t PutLength(uint8_t* at, size_t length);
    void RequireMode(Mode mode) const;
    void RequireAvailable(size_t size) const;
    const CArchiveClass& LoadNewClass();
    const CArchiveClass& LoadKnownClass(uint32_t index);

    Mode mode_;
    std::string bytes_;
    size_t position_ = 0;
    // Classes are numbered from 1 in the order of their first appearance.
    std::map<const CArchiveClass*, uint32_t> storedClasses_;
    std::vector<const CArchiveClass*> loadedClasses_{nullptr};
};
