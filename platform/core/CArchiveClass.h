#pragma once

#include <cstdint>
#include <string>

// Run-time class of a record that writes a class tag into an archive: its
// name, schema number and base class. Every instance registers itself by
// name so that a loading archive can resolve the names it meets.
class CArchiveClass
{
public:
    CArchiveClass(std::string name, uint16_t schema, const CArchiveClass* base = nullptr);
    ~CArchiveClass();
    CArchiveClass(const CArchiveClass&) = delete;
    CArchiveClass& operator=(const CArchiveClass&) = delete;

    const std::string& Name() const { return name_; }
    uint16_t Schema() const { return schema_; }
    bool IsDerivedFrom(const CArchiveClass& other) const;

    // The registered class of that exact name, or nullptr.
    static const CArchiveClass* FromName(const std::string& name);

private:
    std::string name_;
    uint16_t schema_;
    const CArchiveClass* base_;
};
