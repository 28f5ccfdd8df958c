#pragma once

#include "CArchive.h"

#include <string>

// Field codecs shared by the QJ configuration records: one call stores or
// loads a field, as the archive's direction decides.
namespace CfgArchive
{

inline void Int(CArchive& archive, int& value)
{
    if (archive.IsStoring())
        archive.WriteInt32(value);
    else
        value = archive.ReadInt32();
}

inline void Text(CArchive& archive, std::string& text)
{
    if (archive.IsStoring())
        archive.WriteString(text);
    else
        text = archive.ReadString();
}

// Stored as 1 or 0; only a stored 1 reads back as set.
inline void Flag(CArchive& archive, bool& flag)
{
    if (archive.IsStoring())
        archive.WriteInt32(flag ? 1 : 0);
    else
        flag = archive.ReadInt32() == 1;
}

// Ends the read of a stored graph that this program cannot follow; the
// reader that started the read reports the message once.
[[noreturn]] inline void Refuse(const std::string& message)
{
    throw CArchiveException(CArchiveException::badFormat, message);
}

} // namespace CfgArchive
