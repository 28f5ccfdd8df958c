#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

// The controller's NFS mount: the mount directory, the data subdirectory,
// the mount point IP address (typed or picked), and the mount point made
// from the address and the directory.
class CCommParamDlg : public CDialog
{
public:
    static constexpr int kResourceId = 274;
    static constexpr int kMountDirectory = 1014;
    static constexpr int kDataSubdirectory = 1154;
    static constexpr int kMountPoint = 1075;
    static constexpr int kAddress = 1076;
    static constexpr int kCandidates = 1314;

    explicit CCommParamDlg(QWidget* parent = nullptr);

    std::string dataSubdirectory;
    std::string mountDirectory;
    std::string mountPoint;
    std::string mountPointIp;
    std::vector<std::string> candidates;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void ComputeMountPoint();
};
