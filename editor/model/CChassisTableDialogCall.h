#pragma once

class CJR4Editor;

// The chassis-table dialog as code without widgets reaches it: through a
// typed dialog call. The model's table goes in; the table as the dialog
// left it comes back into the caller's model.
class CChassisTableDialogCall
{
public:
    // The dialog's result code; without a dialog runner IDCANCEL and the
    // table stays as it was.
    static int Run(CJR4Editor& model, int viewOnly);
};
