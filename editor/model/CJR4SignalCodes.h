#pragma once

#include <string>

// The short codes the controller text uses for router signal formats,
// level signal types and router models, and their long forms.
class CJR4SignalCodes
{
public:
    static std::string RouterTypeToCode(const std::string& longForm);
    static std::string RouterTypeFromCode(const std::string& code);
    static std::string LevelTypeToCode(const std::string& longForm);
    static std::string LevelTypeFromCode(const std::string& code);
    static std::string RouterModelToCode(const std::string& model);
    static std::string RouterModelFromCode(const std::string& code);
};
