#pragma once

#include <string>

class CArchive;
class CCfgCtrlAttrib;

// A key attribute record stored in version 1, 2 or 3, read only: each
// version adds fields in front of the extra text. It converts upward into
// the current record.
class CCfgCtrlAttribv1
{
public:
    explicit CCfgCtrlAttribv1(int version) : version_(version) {}

    void Load(CArchive& archive);
    void ConvertTo(CCfgCtrlAttrib& current) const;

private:
    int version_;
    int word1_ = 0;
    int index_ = 0;
    int word3_ = -1;
    int statusId_ = -1;
    std::string primaryText_;
    std::string secondaryText_;
    std::string auxText_;
    int param4_ = -1;
    int param5_ = -1;
    int workValue_ = -1;
    int category_ = -1;
    int secondDeviceKey_ = -1;
    int listChoice_ = -1;
    int partitionChoice_ = 0;
    int salvo_ = -1;
    std::string extraText_;
};
