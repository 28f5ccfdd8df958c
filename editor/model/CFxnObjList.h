#pragma once

#include "CFxnObj.h"

#include <memory>
#include <string>
#include <vector>

// The entries of one kind read from a function-definition file, in file
// order. The mode decides the kind: 0 panel functions, 1 QJ panel
// functions, 2 function groups.
class CFxnObjList
{
public:
    enum Mode
    {
        kFunctions = 0,
        kQJ32Functions = 1,
        kGroups = 2
    };

    void SetMode(int mode) { mode_ = mode; }
    int GetMode() const { return mode_; }
    void Clear() { objects_.clear(); }
    // A new, empty entry of the list's kind.
    std::unique_ptr<CFxnObj> CreateObject() const;
    void Add(std::unique_ptr<CFxnObj> object) { objects_.push_back(std::move(object)); }

    int GetCount() const { return static_cast<int>(objects_.size()); }
    CFxnObj* GetAt(int index) const;
    int FindIndexByName(const std::string& name, int start) const;
    int FindIndexByNumber(int start, int number) const;
    CFxnObj* FindByNumber(int number) const;
    CFxnObj* GetById(int id) const { return FindByNumber(id); }
    // The first panel function of the group with that operation code.
    CFxnObj* FindFunction(int group, int opcode) const;
    // The first QJ definition at or after start with that group id; -1.
    int FindIndexByGroupId(int start, int groupId) const;

private:
    int mode_ = kFunctions;
    std::vector<std::unique_ptr<CFxnObj>> objects_;
};
