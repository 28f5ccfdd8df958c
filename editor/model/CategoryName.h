#pragma once

#include <string>

// A category of sources and destinations.
struct CategoryName
{
    int number = -1; // position key, unique in the table
    std::string name;
    int sourceId = -1;      // id of the category among sources
    int destinationId = -1; // id of the category among destinations
};
