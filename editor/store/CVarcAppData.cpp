#include "CVarcAppData.h"

CVarcAppData& TheAppData()
{
    static CVarcAppData data;
    return data;
}
