#pragma once

// "Multiple Inserts": how many copies of one function to insert into the
// QJ panel's function grid. The caller presets the count; the limit is the
// highest row an insertion may reach. Results: IDOK (count accepted) or
// IDCANCEL.
struct AddMultipleFuncArgs
{
    int count = 0;
    int limit = 0;
    // The row the first insertion goes to: the count may reach the limit
    // from there.
    int nextRow = 1;
};
