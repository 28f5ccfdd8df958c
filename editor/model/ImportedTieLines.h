#pragma once

#include <string>
#include <vector>

class CJR4Editor;

// The tie lines of a controller text read back into the installation: a
// tie line with a port outside the router's maximum inputs or outputs, on
// a device's port, or on a port that an earlier tie line (or another level
// of its own on the same router) holds, is not taken in.
class ImportedTieLines
{
public:
    // Frees the record of every such tie line; one line per tie line freed,
    // "Tieline <name> was not imported: <reason>".
    static std::vector<std::string> DropUnusable(CJR4Editor& model);
};
