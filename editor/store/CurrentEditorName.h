#pragma once

#include <string>

// The name of the editor the user works in now. Editors set it when they
// take over the working view; the data-store manager reads it.
std::string& CurrentEditorName();
