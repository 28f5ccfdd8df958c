#pragma once

#include <string>

// A request to the QJ manager: type 1 programs the named QJ panel.
class QJMgrMsg
{
public:
    static constexpr int kProgramPanel = 1;

    virtual ~QJMgrMsg() = default;

    void SetType(int value) { type_ = value; }
    int GetType() const { return type_; }
    void SetDeviceName(const std::string& name) { deviceName_ = name; }
    std::string GetDeviceName() const { return deviceName_; }
    void SetModel(const std::string& model) { model_ = model; }
    std::string GetModel() const { return model_; }

private:
    int type_ = 0;
    std::string deviceName_;
    std::string model_;
};
