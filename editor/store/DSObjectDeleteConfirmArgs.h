#pragma once

#include <string>

// "Data Store Delete?": whether a device removed from the document leaves
// the permanent data store too. Results: IDOK (from the store also),
// kFromDocumentOnly, IDCANCEL.
struct DSObjectDeleteConfirmArgs
{
    static constexpr int kFromDocumentOnly = 1133;

    // The question; empty shows the dialog's own.
    std::string prompt;
};
