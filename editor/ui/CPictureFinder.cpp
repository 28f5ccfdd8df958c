/*
 * Turns a model name into a file-name prefix and looks for a matching file directly inside one
 * folder. The model goes through AdjustModel first, and Find takes the result.
 */
#include "CPictureFinder.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{

// The part must not be empty: find would then succeed forever without the text getting shorter.
void RemoveAll(std::string& text, const std::string& part)
{
    for (size_t found = text.find(part); found != std::string::npos; found = text.find(part))
        text.erase(found, part.size());
}

} // namespace

std::string CPictureFinder::AdjustModel(const std::string& model)
{
    std::string adjusted = model.find("JR4") != std::string::npos ? "JR-4" : model;
    std::replace(adjusted.begin(), adjusted.end(), '/', '-');
    for (const char* dropped : {"\\", "..", "*", "?"})
        RemoveAll(adjusted, dropped);
    return adjusted;
}

std::string CPictureFinder::BaseName(const std::string& fileName)
{
    const size_t slash = fileName.find_last_of("\\/");
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot, 4);
    return name;
}

std::string CPictureFinder::Find(const std::string& folder, const std::string& adjustedModel)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries and so an empty result.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.rfind(adjustedModel, 0) == 0)
            names.push_back(name);
    }
    if (names.empty())
        return {};
    // Directory order is unspecified, so sorting makes the fallback repeatable. For ZEB-1, both
    // ZEB-1.bmp and ZEB-128.bmp pass the prefix test; the exact match keeps the last one,
    // ZEB-128.bmp, from being chosen.
    std::sort(names.begin(), names.end());
    const auto exact =
        std::find_if(names.begin(), names.end(),
                     [&adjustedModel](const std::string& name) { return BaseName(name) == adjustedModel; });
    return folder + "/" + (exact != names.end() ? *exact : names.back());
}
