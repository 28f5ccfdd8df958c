#pragma once

#include <string>
#include <vector>

// What differs between the DYM-family panels: the sizes of the four lists,
// the editor id, the labels of the source rows and which parts of the face
// and the text a model has. Chosen by the exact model text.
namespace DymModelTable
{
struct Params
{
    const char* model;
    int editorId;
    int sourceCount;
    int destCount;
    int sourceGroupCount;
    int destGroupCount;
    const char* sourceRowLabel;
    int leadingRows;
    const char* leadingLabel;
    bool keypadPictures;
    bool keypadSections;
    bool passcodeShown;
};

// Null for a model that is not a DYM panel.
const Params* Find(const std::string& model);
// Every DYM model text, in table order.
std::vector<std::string> Models();

// Column 0 of the entry rows 1..count of each list.
std::vector<std::string> SourceRowLabels(const Params& params);
std::vector<std::string> DestinationRowLabels(const Params& params);
std::vector<std::string> KeypadRowLabels(int count);
} // namespace DymModelTable
