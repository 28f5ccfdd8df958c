#pragma once

// How many copies of a function the QJ function grid inserts. Inputs: the
// preset count and the highest row an insertion may reach. Output, on
// IDOK: the accepted count.
struct AddMultipleFuncArgs
{
    int count = 1;
    int limit = 0;
};
