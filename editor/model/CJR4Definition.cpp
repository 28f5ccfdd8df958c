/*
 * Zeroes the used counts of the router arrays and leaves their records alone.
 */
#include "CJR4Definition.h"

void CJR4Definition::ClearCounts()
{
    for (RouterArray& array : routerArrays)
    {
        array.count = 0;
    }
}
