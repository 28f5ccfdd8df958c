/*
 * Keeps the process-wide table from class name to CArchiveClass that a loading archive uses to
 * resolve names. The constructor enters an instance, the destructor takes it out, and one mutex
 * guards each access.
 */
#include "CArchiveClass.h"

#include <map>
#include <mutex>

namespace
{

struct Registry
{
    std::mutex mutex;
    std::map<std::string, const CArchiveClass*> byName;
};

Registry& TheRegistry()
{
    // Built on first use, so classes defined as statics in other files can register whatever their
    // initialization order.
    static Registry registry;
    return registry;
}

} // namespace

CArchiveClass::CArchiveClass(std::string name, uint16_t schema, const CArchiveClass* base)
    : name_(std::move(name)), schema_(schema), base_(base)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.byName.emplace(name_, this);
}

CArchiveClass::~CArchiveClass()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byName.find(name_);
    // A second class of the same name was not entered, and must not erase the first one's entry.
    if (found != registry.byName.end() && found->second == this)
        registry.byName.erase(found);
}

bool CArchiveClass::IsDerivedFrom(const CArchiveClass& other) const
{
    for (const CArchiveClass* cls = this; cls != nullptr; cls = cls->base_)
        if (cls == &other)
            return true;
    return false;
}

const CArchiveClass* CArchiveClass::FromName(const std::string& name)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}
