#include "MgrNms.h"

#include "CVarcAppData.h"

bool MgrNms::IsConnected() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return connected_;
}

std::vector<CQnsData> MgrNms::CopyNameList() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return names_;
}

void MgrNms::SetNameList(std::vector<CQnsData> list, bool connected)
{
    std::lock_guard<std::mutex> lock(lock_);
    names_ = std::move(list);
    connected_ = connected;
}

void MgrNms::PostQuit()
{
    TheAppData().nmsThreadEnded = 1;
}
