#pragma once

// The device-label dialog opened before a label print preview. Results:
// IDOK (labels changed), IDCANCEL, or -1 when the dialog cannot be made.
struct EditLabelArgs
{
};
