#pragma once

#include <array>
#include <string_view>

// The device models and the store type (plug-in library) name of each. Both
// directions look names up here, byte for byte: a model gives the type of its
// first row, a type gives the model of its first row, so the three controller
// models share "jr4" and "jr4" gives "JR4-REV-02".
struct ModelPluginName
{
    const char* model;
    const char* plugin;
};

inline constexpr std::array<ModelPluginName, 44> kModelPluginNames = {{
    {"KOR-32", "kor32"},     {"KOR-2", "kor2"},         {"KOR-64/8", "kor64"},   {"KOR-XY/16", "korxy"},
    {"KOR-SD16", "korsd16"}, {"KOR-SX/16", "korsx"},    {"KOR-MX/16", "kormx"},  {"DYM-1602", "dym1602"},
    {"DYM-260", "dym260"},   {"DYM-1610", "dym1610"},   {"DYM-1600", "dym1600"}, {"DYMD", "dymd"},
    {"BE-4", "dym4"},        {"DYM-1910", "dym1910"},   {"DYM-40", "dym40"},     {"DYM-1605", "dym1605"},
    {"DYM-30", "dym30"},     {"DYM-16160", "dym16160"}, {"ZEB-XY", "zebxy"},     {"ZEB-MX", "zebmx"},
    {"ZEB-SX", "zebsx"},     {"JR4-REV-02", "jr4"},     {"JR4-TOV3", "jr4"},     {"PRE-DEFINED", "jr4"},
    {"ZEB-64", "zeb64"},     {"ZEB-48", "zeb48"},       {"ZEB-32", "zeb32"},     {"ZEB-UMD", "zebumd"},
    {"ZEB-QJ32", "zebqj32"}, {"ZEB-QJ80", "zebqj80"},   {"ZEB-QJ16", "zebqj16"}, {"ZEB-72", "zeb72"},
    {"ZEB-72-2", "zeb72_2"}, {"ZEB-2", "zeb2"},         {"ZEB-36", "zeb36"},     {"ZEB-36-2", "zeb36_2"},
    {"ZEB-128", "zeb128"},   {"ZEB-192", "zeb192"},     {"ZEBMMA", "zebmma"},    {"ZEBMMB", "zebmmb"},
    {"ZEB-GPIO", "zebgpio"}, {"ZEBDTA", "zebdta"},      {"ZEBDTB", "zebdtb"},    {"ZEB-1", "zeb1"},
}};

// The type of a model; empty for a text that is no model.
constexpr std::string_view PluginOfModel(std::string_view model)
{
    for (const ModelPluginName& row : kModelPluginNames)
        if (model == row.model)
            return row.plugin;
    return {};
}

// The model of a type; empty for a type that is no device model.
constexpr std::string_view ModelOfPlugin(std::string_view plugin)
{
    for (const ModelPluginName& row : kModelPluginNames)
        if (plugin == row.plugin)
            return row.model;
    return {};
}

static_assert(PluginOfModel("PRE-DEFINED") == "jr4" && ModelOfPlugin("jr4") == "JR4-REV-02");
