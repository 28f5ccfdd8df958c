#pragma once

#include "CArchiveClass.h"
#include "CCfgCtrlAttrib.h"

#include <string>

class CArchive;
class ICfgModelContext;

// One key of a QJ menu partition: its function, the assigned device and
// its attribute record.
class CCfgControls
{
public:
    static constexpr int kNoFunction = -1;
    static const CArchiveClass kClass;

    CCfgControls() = default;
    // Copies keep their own second device name.
    CCfgControls(const CCfgControls& other);
    CCfgControls& operator=(const CCfgControls& other);

    // New values; the second device name stays.
    void Reset();
    void CopyAttrib(const CCfgControls& other) { attributes = other.attributes; }
    // Throws CArchiveException when a loaded archive is cut short or holds
    // an attribute version this program cannot read.
    void Serialize(CArchive& archive);

    bool HasFunction() const { return function != kNoFunction; }
    std::string GetDeviceName() const { return deviceName; }
    void SetDeviceName(const std::string& name) { deviceName = name; }
    std::string GetSecondDeviceName() const { return secondDeviceName; }
    void SetSecondDeviceName(const std::string& name) { secondDeviceName = name; }
    // A key with a function and no status takes the default status of its
    // function, as every read of a stored key gives it; none without a
    // model.
    void ApplyDefaultStatus(const ICfgModelContext* model);

    CCfgCtrlAttrib attributes;
    int word0 = 0;
    int position = -1;
    int function = kNoFunction;
    int lookupKey = -1;
    int word4 = -1;
    int deviceKey = -1;
    std::string deviceName;
    int word6 = -1;
    std::string secondDeviceName;
    std::string trailerText;

private:
    void CopyStored(const CCfgControls& other);
    void LoadAttributes(CArchive& archive);
};
