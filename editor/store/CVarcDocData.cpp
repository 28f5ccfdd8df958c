/*
 * Builds the shared relay tables on first call, then returns them.
 */
#include "CVarcDocData.h"

CVarcDocData& TheDocData()
{
    static CVarcDocData data;
    return data;
}
