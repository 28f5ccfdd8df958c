/*
 * Turns a flat list of stored objects into the tree of the data-store pane, and tells which model
 * names belong to panels and which to controllers. The creation branch goes in first, each
 * accepted object is filed below its model, and sorting comes last because filing relies on the
 * creation branch still being the first child. Model names are compared exactly, while the sort
 * ignores case.
 */
#include "DataStoreTree.h"

#include <strings.h>

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<const char*, 41> kPanelModels = {
    "KOR-32",    "KOR-2",     "KOR-64/8", "ZEB-64",  "ZEB-128",  "ZEB-192",  "ZEB-48",   "ZEB-32",    "ZEB-UMD",
    "ZEB-QJ32",  "ZEB-QJ80",  "ZEB-QJ16", "ZEB-72",  "ZEB-72-2", "ZEB-2",    "ZEB-1",    "ZEB-36",    "ZEB-36-2",
    "KOR-XY/16", "DYM-16160", "DYM-1602", "DYM-260", "DYM-1610", "DYM-1600", "DYMD",     "BE-4",      "DYM-1910",
    "DYM-40",    "DYM-1605",  "DYM-30",   "ZEB-XY",  "ZEB-MX",   "ZEB-SX",   "KOR-SD16", "KOR-SX/16", "KOR-MX/16",
    "ZEBMMA",    "ZEBMMB",    "ZEB-GPIO", "ZEBDTA",  "ZEBDTB"};

// Sorts one level only; texts that are equal apart from case keep the order they were added in.
void SortChildren(FunctionTreeNode& node)
{
    std::stable_sort(node.children.begin(), node.children.end(),
                     [](const FunctionTreeNode& a, const FunctionTreeNode& b)
                     { return strcasecmp(a.text.c_str(), b.text.c_str()) < 0; });
}

// The root must already hold the creation branch, since the search starts one past begin. The
// returned reference is good only until the next item is added to the root, so use it at once.
FunctionTreeNode& ModelItem(FunctionTreeNode& root, const std::string& model)
{
    // The first child is the creation branch, never a model.
    auto found = std::find_if(root.children.begin() + 1, root.children.end(),
                              [&model](const FunctionTreeNode& item) { return item.text == model; });
    if (found != root.children.end())
        return *found;
    root.children.push_back({model, DataStoreTree::kFolderImage, 0, {}});
    return root.children.back();
}

} // namespace

FunctionTreeNode DataStoreTree::Build(const std::vector<StoredObject>& objects)
{
    FunctionTreeNode root{kRoot, kFolderImage, 0, {}};
    root.children.push_back(
        {kCreateNew, kFolderImage, 0, {{kNewPanel, kDeviceImage, 0, {}}, {kNewController, kDeviceImage, 0, {}}}});
    for (const StoredObject& object : objects)
    {
        if (object.model.empty() || object.editCopy)
            continue;
        ModelItem(root, object.model).children.push_back({object.name, kDeviceImage, 0, {}});
    }
    SortChildren(root);
    // This reorders the creation branch too: "New JR-4" ends up before "New Panel".
    for (FunctionTreeNode& child : root.children)
        SortChildren(child);
    return root;
}

bool DataStoreTree::IsPanelModel(const std::string& model)
{
    return std::find(kPanelModels.begin(), kPanelModels.end(), model) != kPanelModels.end();
}

bool DataStoreTree::IsControllerModel(const std::string& model)
{
    return model == "JR4-REV-02" || model == "JR4-TOV3";
}
