#pragma once

#include <string>

// Finds the product picture of a device model in the pictures folder.
class CPictureFinder
{
public:
    // Every model with "JR4" in it shares the picture "JR-4"; "/" becomes
    // "-"; "\", "..", "*" and "?" are dropped, so the text names files of
    // the pictures folder only.
    static std::string AdjustModel(const std::string& model);
    // The file named exactly after the model (without its extension), else
    // the last, in name order, whose name starts with the model; empty when
    // none does.
    static std::string Find(const std::string& folder, const std::string& adjustedModel);
    // The name without its folder and without the last "." and up to three
    // characters after it.
    static std::string BaseName(const std::string& fileName);
};
