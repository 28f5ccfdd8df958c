/*
 * Keeps the shared print record in a function-local static, created on first use.
 */
#include "TieLinePrintLists.h"

TieLinePrintLists& TheTieLinePrintLists()
{
    static TieLinePrintLists lists;
    return lists;
}
