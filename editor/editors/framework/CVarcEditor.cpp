#include "CVarcEditor.h"

#include <array>
#include <utility>

namespace {

constexpr size_t kStoreKeyLength = 15;

constexpr std::array<std::pair<const char*, const char*>, 44> kModelToPlugin = {{
    {"KOR-32", "kor32"},       {"KOR-2", "kor2"},         {"KOR-64/8", "kor64"},
    {"KOR-XY/16", "korxy"},    {"KOR-SD16", "korsd16"},   {"KOR-SX/16", "korsx"},
    {"KOR-MX/16", "kormx"},    {"DYM-1602", "dym1602"},   {"DYM-260", "dym260"},
    {"DYM-1610", "dym1610"},   {"DYM-1600", "dym1600"},   {"DYMD", "dymd"},
    {"BE-4", "dym4"},          {"DYM-1910", "dym1910"},   {"DYM-40", "dym40"},
    {"DYM-1605", "dym1605"},   {"DYM-30", "dym30"},       {"DYM-16160", "dym16160"},
    {"ZEB-XY", "zebxy"},       {"ZEB-MX", "zebmx"},       {"ZEB-SX", "zebsx"},
    {"JR4-REV-02", "jr4"},     {"JR4-TOV3", "jr4"},       {"PRE-DEFINED", "jr4"},
    {"ZEB-64", "zeb64"},       {"ZEB-48", "zeb48"},       {"ZEB-32", "zeb32"},
    {"ZEB-UMD", "zebumd"},     {"ZEB-QJ32", "zebqj32"},   {"ZEB-QJ80", "zebqj80"},
    {"ZEB-QJ16", "zebqj16"},   {"ZEB-72", "zeb72"},       {"ZEB-72-2", "zeb72_2"},
    {"ZEB-2", "zeb2"},         {"ZEB-36", "zeb36"},       {"ZEB-36-2", "zeb36_2"},
    {"ZEB-128", "zeb128"},     {"ZEB-192", "zeb192"},     {"ZEBMMA", "zebmma"},
    {"ZEBMMB", "zebmmb"},      {"ZEB-GPIO", "zebgpio"},   {"ZEBDTA", "zebdta"},
    {"ZEBDTB", "zebdtb"},      {"ZEB-1", "zeb1"},
}};

}  // namespace

std::string CVarcEditor::ModelToPluginName(const std::string& model)
{
    for (const auto& [modelText, type] : kModelToPlugin)
        if (model == modelText)
            return type;
    return "";
}

void CVarcEditor::MakeStoreKey(std::string& name)
{
    if (name.size() == kStoreKeyLength + 1)
        name.pop_back();
    else if (name.size() < kStoreKeyLength)
        name.append(kStoreKeyLength - name.size(), '_');
    name += '$';
}

bool CVarcEditor::IsStoreKey(const std::string& name)
{
    return !name.empty() && name.back() == '$';
}
