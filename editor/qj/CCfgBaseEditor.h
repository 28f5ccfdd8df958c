#pragma once

#include <string>

class CQvlDataStore;

// The common part of the QJ configuration editors kept as named store
// objects. This form keeps the stored bytes as they are: it reads the
// object's data and writes the same bytes back.
class CCfgBaseEditor
{
public:
    virtual ~CCfgBaseEditor() = default;

    void Reset() { bytes_.clear(); }
    bool IsEmpty() const { return bytes_.empty(); }
    const std::string& Bytes() const { return bytes_; }

    // 1 when the object was read, 0 when the store has no such object.
    int ReadObject(CQvlDataStore& store, const std::string& name);
    // Creates the object when missing and writes the bytes into it.
    int WriteObject(CQvlDataStore& store, const std::string& name, const std::string& type) const;

private:
    std::string bytes_;
};
