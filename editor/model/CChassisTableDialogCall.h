#pragma once

#include <map>
#include <string>

class CChassisTableDef;
class CJR4Editor;

// The chassis-table dialog as code without widgets reaches it: through the
// dialog service. The model's table goes in with the request; the dialog
// works on a model of its own (it loads the stored profile into it) and the
// table as the dialog left it comes back into the caller's model.
class CChassisTableDialogCall
{
public:
    // The dialog's result code; without a dialog service IDCANCEL and the
    // table stays as it was.
    static int Run(CJR4Editor& model, int viewOnly);

    // The table as dialog inputs or outputs, and back.
    static void TableToFields(const CChassisTableDef& table, std::map<std::string, std::string>& fields);
    // False, and the table unchanged, when the fields carry no table.
    static bool FieldsToTable(const std::map<std::string, std::string>& fields, CChassisTableDef& table);
};
