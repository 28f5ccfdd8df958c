#pragma once

// Base of the requests the device manager carries out: only the request
// type, which selects what the manager does with it.
class DevMgrMsg
{
public:
    DevMgrMsg() = default;
    virtual ~DevMgrMsg() = default;
    DevMgrMsg(const DevMgrMsg&) = delete;
    DevMgrMsg& operator=(const DevMgrMsg&) = delete;

    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }

private:
    int type_ = 0;
};
