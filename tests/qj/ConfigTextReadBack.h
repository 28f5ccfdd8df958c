#pragma once

#include "configObject.h"

#include <cstdint>
#include <string>
#include <vector>

// A QJ configuration text as zebqjConfig's own reader takes it: the objects
// it put into the pool, in pool order, each with its header and its entry
// records as the pool holds them.
class ConfigTextReadBack
{
public:
    struct Object
    {
        FLASH_OBJECT_HEADER header{};
        std::vector<std::vector<uint8_t>> entries;
    };

    // Reads the text; true when the reader reached the end of the data and
    // every object it stored decodes and encodes again to the pool's bytes.
    bool Read(const std::string& text);

    const std::vector<Object>& Objects() const { return objects_; }
    // The first object of that type and id; null when the reader kept none.
    const Object* Find(uint16_t type, uint16_t id) const;
    std::vector<const Object*> OfType(uint16_t type) const;
    // What the reader printed, to tell why an object went missing.
    const std::string& Console() const { return console_; }
    // Why Read returned false; empty when it returned true.
    const std::string& Fault() const { return fault_; }

private:
    void TakeObjects(const FLASH_STRUCT_ENCODING_DATA& encoding);

    std::vector<Object> objects_;
    std::string console_;
    std::string fault_;
};
