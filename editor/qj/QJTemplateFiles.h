#pragma once

#include "UserFile.h"

#include <cstddef>
#include <string>

// The files of QJ panel templates and how the user picks one: the save and
// open choosers over the templates folder, and the question asked before a
// template replaces the panel being edited.
class QJTemplateFiles
{
public:
    // The longest proposed path the save chooser is given.
    static constexpr std::size_t kMaxProposedPath = 299;
    // A panel's template holds its menus, keys and two device tables of a
    // few thousand entries: a few megabytes at most.
    static constexpr UserFile::Limit kLimit{32u << 20, "a QJ template is a few megabytes at most"};
    static constexpr const char* kReplaceQuestion =
        "Loading this template will replace your current configuration, Do you want to proceed?";

    // The templates folder "TEMPLATES" in the program folder, with a trailing
    // separator; created when missing.
    static std::string Folder();
    // The folder followed by the device name, cut to the longest proposed
    // path; only the folder when the name is no plain file name (a name
    // from the store must not lead the chooser elsewhere).
    static std::string ProposedSavePath(const std::string& folder, const std::string& deviceName);
    // The first template of the folder in name order; empty when it has
    // none.
    static std::string FirstTemplate(const std::string& folder);

    // The file the user chose to save the device's template in; empty when
    // cancelled.
    static std::string ChooseSaveFile(const std::string& deviceName);
    // The template the user chose and agreed to load; empty when cancelled
    // or declined.
    static std::string ChooseTemplateToLoad();
};
