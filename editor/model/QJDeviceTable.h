#pragma once

#include "CSrcDestDevQJ.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

// The source or destination table of a QJ panel configuration: one row per
// device key below kRows. A row is made when it is first written to; until
// then it reads as a reset row (key -1), so that a panel loaded with a few
// devices makes only the rows up to its highest key.
class QJDeviceTable
{
public:
    static constexpr int kRows = 4000;

    // Visits every row in key order, made or not.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CSrcDestDevQJ;
        using difference_type = std::ptrdiff_t;
        using pointer = const CSrcDestDevQJ*;
        using reference = const CSrcDestDevQJ&;

        Iterator() = default;
        Iterator(const QJDeviceTable* table, size_t key) : table_(table), key_(key) {}

        reference operator*() const { return (*table_)[key_]; }
        pointer operator->() const { return &(*table_)[key_]; }
        Iterator& operator++()
        {
            ++key_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++key_;
            return before;
        }
        bool operator==(const Iterator& other) const { return key_ == other.key_ && table_ == other.table_; }

    private:
        const QJDeviceTable* table_ = nullptr;
        size_t key_ = 0;
    };

    size_t size() const { return kRows; }
    // A reset row for a key not yet made (or out of range).
    const CSrcDestDevQJ& operator[](size_t key) const;
    // Makes the rows up to the key, which must be below kRows.
    CSrcDestDevQJ& operator[](size_t key);
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, kRows}; }
    // The rows made so far, from key 0 on; every later row is a reset row.
    std::span<CSrcDestDevQJ> MadeRows() { return rows_; }
    std::span<const CSrcDestDevQJ> MadeRows() const { return rows_; }
    // Every row a reset row again.
    void Clear() { rows_.clear(); }
    // Room for the rows up to this many, so that a table read in key order
    // does not move its rows as it grows.
    void Reserve(size_t rows) { rows_.reserve(std::min(rows, size_t{kRows})); }

private:
    std::vector<CSrcDestDevQJ> rows_;
};
