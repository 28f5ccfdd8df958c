#pragma once

#include "CFxnObjList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The panel function definitions read from one function-definition file
// ("VarcFunctionDef.txt" in mode 0, "QJ32FunctionDef.txt" in mode 1): the
// colours of its "#define" lines, its function groups and its functions,
// with the look-ups the editors use when they draw and write keys.
class CFxnAccess
{
public:
    static constexpr const char* kFileName = "VarcFunctionDef.txt";
    static constexpr const char* kQJ32FileName = "QJ32FunctionDef.txt";
    static constexpr int kNoOpcode = -2;

    struct ColorDefinition
    {
        std::string name;
        std::string text;
        int32_t number = -1;
        uint32_t value = 0;
    };

    CFxnAccess();

    void SetMode(int mode);
    int GetMode() const { return mode_; }
    // 1 when the file was read in full; a file that cannot be read leaves
    // the definitions as they were and answers the loaded flag.
    int Load(const std::string& path);
    int IsLoaded() const { return loaded_; }

    int GetGroupCount() const { return groups_.GetCount(); }
    int GetFunctionCount() const { return functions_.GetCount(); }
    const CFxnObjList& Groups() const { return groups_; }
    const CFxnObjList& Functions() const { return functions_; }
    const std::vector<ColorDefinition>& Colors() const { return colors_; }

    std::string GetFunctionLabel(int opcode, int group) const;
    uint32_t GetFunctionTextColor(int opcode, int group) const;
    uint32_t GetFunctionButtonColor(int opcode, int group) const;
    std::string GetFunctionName(int opcode, int group) const;
    int GetGroupNumberByName(const std::string& name) const;
    int GetGroupByName(const std::string& name) const { return GetGroupNumberByName(name); }
    std::string GetGroupName(int group) const;
    std::string GetFunctionNameByIndex(int group) const { return GetGroupName(group); }
    int GetOpcodeByName(const std::string& name) const;
    int GetFunctionNumberByName(const std::string& name) const { return GetOpcodeByName(name); }
    uint32_t ColorValueByName(const std::string& name) const;

    // The text parts of a definition file, for a text already in memory.
    void Parse(const std::string& text);

private:
    void ReadColors(const std::vector<std::string_view>& lines);
    void ReadSections(const std::vector<std::string_view>& lines);
    size_t ReadSection(const std::vector<std::string_view>& lines, size_t first, CFxnObjList& list);
    void ResolveColors();

    int mode_ = 0;
    int loaded_ = 0;
    CFxnObjList groups_;
    CFxnObjList functions_;
    std::vector<ColorDefinition> colors_;
};
