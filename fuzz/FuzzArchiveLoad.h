#pragma once

#include "CArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// An object loaded from archive bytes (its Serialize), and stored again.
// A load that succeeds must be stable: loading what was stored and storing
// that gives the same bytes; otherwise the process aborts, which libFuzzer
// and the replay driver report as a finding.
template <typename Object>
class FuzzArchiveLoad
{
public:
    explicit FuzzArchiveLoad(Object& object) : object_(object) {}

    void Check(const uint8_t* data, size_t size)
    {
        std::string first;
        if (!Reloaded(std::string(reinterpret_cast<const char*>(data), size), first))
            return;
        std::string second;
        if (!Reloaded(first, second) || second != first)
            std::abort();
    }

private:
    bool Reloaded(std::string bytes, std::string& stored)
    {
        try
        {
            CArchive loading(std::move(bytes));
            object_.Serialize(loading);
        }
        catch (const CArchiveException&)
        {
            return false;
        }
        CArchive storing;
        object_.Serialize(storing);
        stored = storing.Bytes();
        return true;
    }

    Object& object_;
};
