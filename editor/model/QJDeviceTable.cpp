/*
 * Reads past the made rows share one static row; writes grow the vector, which can move rows
 * handed out earlier.
 */
#include "QJDeviceTable.h"

const CSrcDestDevQJ& QJDeviceTable::operator[](size_t key) const
{
    static const CSrcDestDevQJ resetRow;
    return key < rows_.size() ? rows_[key] : resetRow;
}

CSrcDestDevQJ& QJDeviceTable::operator[](size_t key)
{
    if (key >= rows_.size())
        rows_.resize(key + 1);
    return rows_[key];
}
