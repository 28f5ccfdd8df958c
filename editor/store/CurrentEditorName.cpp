/*
 * Holds one shared string, empty until a caller assigns through the reference.
 */
#include "CurrentEditorName.h"

std::string& CurrentEditorName()
{
    static std::string name;
    return name;
}
