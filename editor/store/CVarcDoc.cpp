#include "CVarcDoc.h"

#include <array>
#include <utility>

namespace
{

constexpr std::array<std::pair<const char*, const char*>, 42> kPluginToModel = {{
    {"kor32", "KOR-32"},     {"kor2", "KOR-2"},       {"kor64", "KOR-64/8"},     {"korxy", "KOR-XY/16"},
    {"dym1602", "DYM-1602"}, {"dym260", "DYM-260"},   {"dym1610", "DYM-1610"},   {"dym1600", "DYM-1600"},
    {"dymd", "DYMD"},        {"dym4", "BE-4"},        {"dym1910", "DYM-1910"},   {"dym40", "DYM-40"},
    {"dym1605", "DYM-1605"}, {"dym30", "DYM-30"},     {"dym16160", "DYM-16160"}, {"zebxy", "ZEB-XY"},
    {"zebmx", "ZEB-MX"},     {"zebsx", "ZEB-SX"},     {"korsd16", "KOR-SD16"},   {"korsx", "KOR-SX/16"},
    {"kormx", "KOR-MX/16"},  {"jr4", "JR4-REV-02"},   {"zeb64", "ZEB-64"},       {"zeb48", "ZEB-48"},
    {"zebumd", "ZEB-UMD"},   {"zebqj32", "ZEB-QJ32"}, {"zebqj80", "ZEB-QJ80"},   {"zebqj16", "ZEB-QJ16"},
    {"zeb72", "ZEB-72"},     {"zeb72_2", "ZEB-72-2"}, {"zeb2", "ZEB-2"},         {"zeb36", "ZEB-36"},
    {"zeb36_2", "ZEB-36-2"}, {"zeb128", "ZEB-128"},   {"zeb192", "ZEB-192"},     {"zebmma", "ZEBMMA"},
    {"zebmmb", "ZEBMMB"},    {"zebgpio", "ZEB-GPIO"}, {"zebdta", "ZEBDTA"},      {"zebdtb", "ZEBDTB"},
    {"zeb1", "ZEB-1"},       {"zeb32", "ZEB-32"},
}};

} // namespace

std::string CVarcDoc::PluginToModelName(std::string pluginName)
{
    for (const auto& [type, model] : kPluginToModel)
        if (pluginName == type)
            return model;
    return "";
}
