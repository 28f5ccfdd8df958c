/*
 * Answers questions about a view mode by comparing its text, exactly and case-sensitively, with
 * fixed lists; nothing is stored between calls. EditorKey folds model variants onto one editor,
 * and PageKey and ForwardsButtonUp build on it. GridsShown fixes the grids and their order, which
 * PanelGrid then uses as an index. A new model has to be entered in each list whose behaviour it
 * needs, since most lists name variants one by one.
 */
#include "CViewModeRules.h"

#include <algorithm>
#include <initializer_list>

namespace
{

using Grids = std::vector<CWorkingViewGrids::Grid>;

bool IsOneOf(const std::string& mode, std::initializer_list<const char*> texts)
{
    return std::any_of(texts.begin(), texts.end(), [&mode](const char* text) { return mode == text; });
}

// Modes whose editor serves one model text only, in the order compared.
constexpr const char* kSingleModelEditors[] = {
    "srcdesteditor", "KOR-2",  "KOR-MX/16", "KOR-XY/16", "KOR-SD16", "KOR-SX/16", "ZEB-XY",
    "ZEB-MX",        "ZEB-SX", "ZEB-2",     "ZEB-48",    "ZEB-32",   "ZEB-UMD",   "ZEBMMA",
    "ZEBMMB",        "ZEBDTA", "ZEBDTB",    "ZEB-GPIO",  "ZEB-1",    "KOR-32",    "KOR-64/8"};

bool HasExclusionGrids(const std::string& mode)
{
    return IsOneOf(mode,
                   {"ZEB-1", "ZEB-2", "KOR-XY/16", "ZEB-XY", "ZEB-MX", "ZEB-SX", "KOR-SD16", "KOR-SX/16", "KOR-MX/16"});
}

// Expects one of the four modes GridsShown checks for; whatever is not matched by name gets the
// ZEBDTB pair. Sources come first because PanelGrid reads side 0 as sources and side 1 as
// destinations.
Grids SourceAndDestinationGrids(const std::string& mode)
{
    using G = CWorkingViewGrids;
    if (mode == "ZEBMMA")
        return {G::kMmaSources, G::kMmaDestinations};
    if (mode == "ZEBMMB")
        return {G::kMmbSources, G::kMmbDestinations};
    if (mode == "ZEBDTA")
        return {G::kDtaSources, G::kDtaDestinations};
    return {G::kDtbSources, G::kDtbDestinations};
}

} // namespace

bool CViewModeRules::IsQJModel(const std::string& mode)
{
    return IsOneOf(mode, {"ZEB-QJ32", "ZEB-QJ80", "ZEB-QJ16"});
}

bool CViewModeRules::IsControllerModel(const std::string& mode)
{
    return IsOneOf(mode, {"JR4-REV-02", "JR4-TOV3", "PRE-DEFINED"});
}

bool CViewModeRules::IsDymModel(const std::string& mode)
{
    return IsOneOf(mode, {"DYM-16160", "DYM-1602", "DYM-260", "DYM-1605", "DYM-1610", "DYM-1600", "BE-4", "DYMD",
                          "DYM-1910", "DYM-40", "DYM-30"});
}

std::string CViewModeRules::EditorKey(const std::string& mode)
{
    // These modes are their own key; the families below share the key of one model, so "ZEB-36-2"
    // gives "ZEB-36".
    for (const char* single : kSingleModelEditors)
    {
        if (mode == single)
            return mode;
    }
    if (IsOneOf(mode, {"ZEB-72", "ZEB-72-2"}))
        return "ZEB-72";
    if (IsOneOf(mode, {"ZEB-36", "ZEB-36-2"}))
        return "ZEB-36";
    if (IsOneOf(mode, {"ZEB-64", "ZEB-128", "ZEB-192"}))
        return "ZEB-64";
    if (IsDymModel(mode))
        return "DYM-16160";
    return {};
}

std::string CViewModeRules::PageKey(const std::string& mode)
{
    if (IsOneOf(mode, {"viewprogdev", "viewdevicesinfo", "categoryeditor", "bineditor"}))
        return mode;
    // QJ and controller models need their own answers here, as EditorKey returns an empty key for
    // them: "ZEB-QJ80" gives "ZEB-QJ32" and "PRE-DEFINED" gives "JR4-REV-02".
    if (IsQJModel(mode))
        return "ZEB-QJ32";
    if (IsControllerModel(mode))
        return "JR4-REV-02";
    return EditorKey(mode);
}

bool CViewModeRules::ForwardsButtonUp(const std::string& mode)
{
    // "srcdesteditor" has an editor key but is left out, while QJ models have none and are let in.
    return mode != "srcdesteditor" && (!EditorKey(mode).empty() || IsQJModel(mode));
}

bool CViewModeRules::ForwardsMouseMove(const std::string& mode)
{
    return IsOneOf(mode, {"ZEB-64", "ZEB-128", "ZEB-192", "ZEB-48", "ZEB-32", "ZEBMMA", "ZEBMMB", "ZEB-GPIO", "ZEBDTA",
                          "ZEBDTB", "KOR-64/8"});
}

bool CViewModeRules::ForwardsDoubleClick(const std::string& mode)
{
    // Each of these modes is also in the ForwardsMouseMove list.
    return IsOneOf(mode, {"ZEB-64", "ZEB-128", "ZEB-192", "ZEB-48", "ZEB-32"});
}

bool CViewModeRules::ClearsDefaultDestination(const std::string& mode)
{
    // Does not go through EditorKey, so variants such as "ZEB-72-2" must be listed themselves.
    return IsOneOf(mode, {"KOR-32", "KOR-MX/16", "KOR-SX/16", "ZEB-2", "ZEB-36", "ZEB-36-2", "ZEB-48", "ZEB-32",
                          "ZEB-64", "ZEB-128", "ZEB-192", "ZEB-72", "ZEB-72-2", "ZEB-XY", "ZEB-MX", "ZEB-SX", "ZEB-1"});
}

std::vector<CWorkingViewGrids::Grid> CViewModeRules::GridsShown(const std::string& mode)
{
    using G = CWorkingViewGrids;
    // Excludes sources only, which is why it is handled apart from the models with both exclusion
    // grids.
    if (mode == "KOR-2")
        return {G::kExcludeSources};
    if (HasExclusionGrids(mode))
        return {G::kExcludeSources, G::kExcludeDestinations};
    if (mode == "ZEB-48")
        return {G::kZeb48Sources};
    if (mode == "ZEB-32")
        return {G::kZeb32Sources};
    if (IsDymModel(mode))
        return {G::kDymSources, G::kDymDestinations, G::kDymSourceGroups, G::kDymDestGroups};
    if (IsOneOf(mode, {"ZEBMMA", "ZEBMMB", "ZEBDTA", "ZEBDTB"}))
        return SourceAndDestinationGrids(mode);
    if (mode == "ZEB-GPIO")
        return {G::kGpio};
    return {};
}

CWorkingViewGrids::Grid CViewModeRules::PanelGrid(const std::string& mode, int side)
{
    constexpr int kGpioSide = 2;
    // The GPIO grid answers to side 2 although it is the first entry of GridsShown, so it cannot
    // use the index below.
    if (mode == "ZEB-GPIO")
        return side == kGpioSide ? CWorkingViewGrids::kGpio : CWorkingViewGrids::kGridCount;
    // DYM and exclusion grids are shown in their modes but are not reachable through this call.
    if (!IsOneOf(mode, {"ZEB-48", "ZEB-32", "ZEBMMA", "ZEBMMB", "ZEBDTA", "ZEBDTB"}))
        return CWorkingViewGrids::kGridCount;
    const std::vector<CWorkingViewGrids::Grid> shown = GridsShown(mode);
    // "ZEBMMA" with side 1 gives kMmaDestinations; "ZEB-48" shows one grid, so side 1 gives
    // kGridCount.
    return side >= 0 && side < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(side)]
                                                              : CWorkingViewGrids::kGridCount;
}
