#pragma once

#include <cstdint>
#include <string>

// An object of the data store: the record-store numbers of its header entry
// and its data entry; -1/-1 is no object.
struct DSHandle
{
    int32_t header = -1;
    int32_t data = -1;

    bool operator==(const DSHandle&) const = default;
};

// What a client knows of an object.
struct DSObjectRef
{
    DSHandle handle;
    int kind = 0;     // one byte is stored
    std::string type; // the editor type, which names the object's plug-in
    std::string name;
};
