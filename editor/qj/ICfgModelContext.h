#pragma once

#include <string>

class CCfgMenu;
class CCfgPartition;
class CCfgPanelQJ32;

// What the QJ records need from the panel model they are read into: its
// slot counts, its id pool, its maps and the application's definitions.
// The model current on a thread is set for the length of a read; each
// thread has its own, so reads on different threads never meet.
class ICfgModelContext
{
public:
    virtual ~ICfgModelContext() = default;

    virtual int ControlsPerPartition() const = 0;
    virtual int PartitionsPerMenu() const = 0;
    virtual int ClaimId(int id) = 0;
    virtual void RegisterMenu(int id, CCfgMenu* menu) = 0;
    virtual void RegisterPartition(int id, CCfgPartition* partition) = 0;
    virtual void ClearMenuMap() = 0;
    virtual void ClearPartitionMap() = 0;
    // True when one of the application's colour definitions has this value.
    virtual bool IsDefinedColour(int colour) const = 0;
    // The default status of a function definition; false when the function
    // has none. The name is empty when no definition has that status.
    virtual bool DefaultStatus(int function, int& statusId, std::string& statusName) const = 0;
    // The model's first panel, whose tables give the router devices.
    virtual const CCfgPanelQJ32* FirstPanel() const { return nullptr; }

    // The model current on this thread, or nullptr.
    static ICfgModelContext* Current();

    // Makes a model current on this thread until the scope ends.
    class Scope
    {
    public:
        explicit Scope(ICfgModelContext* context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ICfgModelContext* previous_;
    };
};
