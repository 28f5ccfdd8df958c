/*
 * Serves the editor's store calls from a vector of named objects, so that a test can fill the
 * store, make it fail and look at what the editor left in it. The constructor installs the object
 * as the current store and the destructor puts the previous one back, so nested stores must end in
 * reverse order. Reads and writes find an object by name and do not create one; new objects come
 * from Put and Catalogue. Objects, catalogue names and records are separate containers: Catalogue
 * fills them together, while deleting an edit copy takes away the object alone.
 */
#pragma once

#include "CVarcEditor.h"
#include "IEditorStore.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// An in-memory data store for editor tests: objects in the order they were
// added, each with a type and data. Installs itself while it lives.
class FakeEditorStore : public IEditorStore
{
public:
    struct Object
    {
        std::string name;
        std::string type;
        std::vector<uint8_t> data;
    };

    // previous_ is declared last, so the lists and flags are already constructed when
    // SetEditorStore makes this object reachable.
    FakeEditorStore() : previous_(SetEditorStore(this)) {}
    ~FakeEditorStore() override { SetEditorStore(previous_); }
    FakeEditorStore(const FakeEditorStore&) = delete;
    FakeEditorStore& operator=(const FakeEditorStore&) = delete;

    // The type counts only for a new object; one that exists keeps its type and gets new data.
    void Put(const std::string& name, const std::string& text, const std::string& type = "kor32")
    {
        Object* existing = Find(name);
        if (existing == nullptr)
        {
            objects.push_back(Object{name, type, {}});
            // Taken after push_back, because growing the vector may move the objects. For the same
            // reason a pointer from Find holds only until the next insertion or removal.
            existing = &objects.back();
        }
        existing->data.assign(text.begin(), text.end());
    }
    // The marker text lets a test tell an absent object from one that is there with no data, which
    // gives an empty string.
    std::string Text(const std::string& name)
    {
        const Object* object = Find(name);
        return object == nullptr ? std::string("<missing>")
                                 : std::string(reinterpret_cast<const char*>(object->data.data()), object->data.size());
    }
    bool Has(const std::string& name) { return Find(name) != nullptr; }

    // On failure data is left as the caller passed it.
    bool ReadDeviceData(const std::string& name, std::vector<uint8_t>& data) override
    {
        const Object* object = Find(name);
        if (object == nullptr || failReads)
        {
            return false;
        }
        data = object->data;
        return true;
    }
    // Gives 1 for a write and 0 for a refusal. Only data that was stored counts in writes.
    int WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data) override
    {
        Object* object = Find(name);
        if (object == nullptr || failWrites)
        {
            return 0;
        }
        object->data = data;
        ++writes;
        return 1;
    }
    // The name is noted even when no object has it, so deletedCopies shows the calls made and not
    // the objects that went.
    void DeleteEditCopy(const std::string& name) override
    {
        deletedCopies.push_back(name);
        objects.erase(std::remove_if(objects.begin(), objects.end(), [&name](auto& o) { return o.name == name; }),
                      objects.end());
    }
    // Walks the objects by index: the caller starts with -1 and passes back each result. With two
    // objects, -1 gives 0, 0 gives 1 and 1 gives -1, the end. Adding at the end keeps positions
    // valid; an erase moves the later objects down by one.
    int GetNextStoreObject(int position, std::string& name, std::string& type) override
    {
        const size_t next = static_cast<size_t>(position + 1);
        if (next >= objects.size())
        {
            return -1;
        }
        name = objects[next].name;
        type = objects[next].type;
        return static_cast<int>(next);
    }
    // An edit copy changes its device unless an object that the copy's key
    // was made from holds the same bytes.
    bool Changes(const std::string& name, const std::vector<uint8_t>& data) override
    {
        for (const Object& object : objects)
        {
            // MakeStoreKey changes the string it is given, so it gets a copy and the object keeps
            // its name.
            std::string key = object.name;
            CVarcEditor::MakeStoreKey(key);
            if (object.name != name && (key == name || object.name == name) && object.data == data)
            {
                return false;
            }
        }
        return true;
    }
    std::vector<std::string> CatalogueDeviceNames() override { return catalogue; }
    void PurgeOrphans() override { ++purges; }
    std::string GetDeviceModel(const std::string& name) override
    {
        auto found = records.find(name);
        return found == records.end() ? std::string() : found->second.model;
    }
    int GetDeviceType(const std::string& name) override
    {
        auto found = records.find(name);
        return found == records.end() ? -1 : found->second.type;
    }
    int GetDeviceId(const std::string& name) override
    {
        auto found = deviceIds.find(name);
        return found == deviceIds.end() ? -1 : found->second;
    }
    // Gives 2 for a name that already has a record, which stays as it is, and 1 for a new one.
    // refuseAdds has no effect here, only in AddPanelDevice.
    int AddDeviceOfModel(const std::string& name, const std::string& model, int type, int family) override
    {
        if (records.count(name) != 0)
        {
            return 2;
        }
        Catalogue(name, Record{model, type, family});
        return 1;
    }
    int AddPanelDevice(const std::string& name, const std::string& model) override
    {
        if (refuseAdds)
        {
            return 0;
        }
        Catalogue(name, Record{model, 4, 1});
        panelsEnteredInLists.push_back(name);
        return 1;
    }

    // A catalogue record with its (empty) store object.
    struct Record
    {
        std::string model;
        int type = 0;
        int family = 0;
    };
    // An object already stored under the name keeps its type and data; the empty one is added only
    // where none exists.
    void Catalogue(const std::string& name, const Record& record)
    {
        records[name] = record;
        catalogue.push_back(name);
        if (!Has(name))
        {
            objects.push_back(Object{name, "", {}});
        }
    }

    std::vector<Object> objects;
    std::vector<std::string> catalogue;
    std::vector<std::string> deletedCopies;
    std::map<std::string, Record> records;
    std::map<std::string, int> deviceIds;
    std::vector<std::string> panelsEnteredInLists;
    bool refuseAdds = false;
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;
    int purges = 0;

private:
    Object* Find(const std::string& name)
    {
        auto found = std::find_if(objects.begin(), objects.end(), [&name](auto& o) { return o.name == name; });
        return found == objects.end() ? nullptr : &*found;
    }

    IEditorStore* previous_;
};
