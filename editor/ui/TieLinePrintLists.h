#pragma once

class IPrintedList;

// The lists the controller's tie-line dialog offers for printing while it
// is open, and which of them its print buttons chose: 0 the tie lines, 1
// the pools, 2 both; -1 none.
struct TieLinePrintLists
{
    int selection = -1;
    const IPrintedList* tieLines = nullptr;
    const IPrintedList* pools = nullptr;
};

// The program's one record, on the interface thread.
TieLinePrintLists& TheTieLinePrintLists();
