#pragma once

#include <stdexcept>
#include <string>

// The one failure of the archive: a load past the end, an unknown or
// unexpected class, a bad class index or schema, or a file that cannot be
// read or written. Callers catch it around each use of an archive.
class CArchiveException : public std::runtime_error
{
public:
    enum Cause
    {
        endOfFile,
        badIndex,
        badClass,
        badSchema,
        badFormat,
        wrongMode,
        fileError
    };

    CArchiveException(Cause cause, const std::string& what);

    Cause GetCause() const { return cause_; }

private:
    Cause cause_;
};
