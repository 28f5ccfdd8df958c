#include "CChassisTableDialogCall.h"

#include "CChassisTableDef.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "ChassisTableDialogIds.h"
#include "DialogService.h"

#include <utility>

namespace
{
constexpr const char* kCountField = "count";

using TextField = std::pair<const char*, std::string chassisDef::*>;
const TextField kTextFields[] = {
    {"name", &chassisDef::name},
    {"status", &chassisDef::status},
    {"type", &chassisDef::type},
    {"router", &chassisDef::router},
    {"inputOffset", &chassisDef::inputOffset},
    {"outputOffset", &chassisDef::outputOffset},
    {"description", &chassisDef::description},
    {"boardMask1", &chassisDef::boardMask1},
    {"boardMask2", &chassisDef::boardMask2},
    {"boardMask3", &chassisDef::boardMask3},
    {"boardMask4", &chassisDef::boardMask4},
    {"mxLevel", &chassisDef::mxLevel},
};

std::string Key(int position, const char* field)
{
    return std::to_string(position) + "." + field;
}

std::string Value(const std::map<std::string, std::string>& fields, const std::string& key)
{
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}
} // namespace

int CChassisTableDialogCall::Run(CJR4Editor& model, int viewOnly)
{
    DialogRequest request{IDD_CHASSIS_TABLE, {}};
    TableToFields(model.ChassisTable(), request.inputs);
    request.inputs[kChassisViewOnlyInput] = viewOnly != 0 ? "1" : "0";
    const DialogResult result = RunDialog(request);
    FieldsToTable(result.outputs, model.ChassisTable());
    return result.code;
}

void CChassisTableDialogCall::TableToFields(const CChassisTableDef& table, std::map<std::string, std::string>& fields)
{
    fields[kCountField] = std::to_string(table.GetCount());
    for (int position = 0; position < table.GetCount(); ++position)
    {
        const chassisDef& entry = *table.GetEntry(position);
        fields[Key(position, "index")] = std::to_string(entry.index);
        for (const auto& [name, member] : kTextFields)
        {
            fields[Key(position, name)] = entry.*member;
        }
    }
}

bool CChassisTableDialogCall::FieldsToTable(const std::map<std::string, std::string>& fields, CChassisTableDef& table)
{
    if (fields.count(kCountField) == 0)
    {
        return false;
    }
    table.ClearEntries();
    const int count = CJR4LineReader::ParseInt(Value(fields, kCountField), 0);
    // The count is believed only as far as records are there.
    for (int position = 0; position < count && fields.count(Key(position, "index")) != 0; ++position)
    {
        chassisDef entry;
        entry.index = CJR4LineReader::ParseInt(Value(fields, Key(position, "index")), -1);
        for (const auto& [name, member] : kTextFields)
        {
            entry.*member = Value(fields, Key(position, name));
        }
        table.AddEntry(entry);
    }
    return true;
}
