#pragma once

#include <vector>

// The built-in QJ layouts as data. A run covers keys first..last; in the
// button, logical-button and region-index columns a value rises by one
// from key to key, except -1, which holds for the whole run.
namespace QJLayoutCatalogue
{

struct Run
{
    int first;
    int last;
    int partition;
    int pbutton;
    int lpanel;
    int lbutton;
    int region;
    int regionIndex;
};

struct Partition
{
    int index;
    const char* name;
    int red;
    int green;
    int blue;
    bool navigation;
    int keyCount;
};

struct Layout
{
    bool existing;
    int number;
    const char* model;
    const char* name;
    std::vector<Partition> partitions;
    std::vector<Run> runs;
};

// In build order; the header ids follow this order.
const std::vector<Layout>& Layouts();

} // namespace QJLayoutCatalogue
