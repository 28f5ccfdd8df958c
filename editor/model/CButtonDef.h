#pragma once

#include <cstdint>
#include <string>

class IInvalidateTarget;

// Position of a key on the panel picture.
struct ButtonRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ButtonRect&) const = default;
};

// One key of a drawn panel: what it shows (texts, colours, position) and
// what it does (key number, function, assigned devices). The panel editors
// decide which members they use. Colours are 0x00BBGGRR numbers.
class CButtonDef
{
public:
    CButtonDef() = default;
    virtual ~CButtonDef() = default;
    CButtonDef(const CButtonDef&) = default;
    CButtonDef& operator=(const CButtonDef&) = default;

    // Frees the key: not in use, no assignments, no extra texts, no function,
    // not highlighted; labels, key number and the rest stay.
    void Clear();
    // Copies every member but the highlight and in-use flags.
    void CopyTo(CButtonDef& other) const;
    // Stores the flag as 0/1 and, when a window is given, has the rectangle
    // redrawn in it with erasing.
    void SetHighlight(int flag, IInvalidateTarget* window, const ButtonRect& rect);

    int altAssignment = -1;
    int highlight = 0;
    int functionNumber = -1;
    int functionGroup = -1;
    std::string extraText2;
    std::string extraText1;
    int reference = -1;
    int roleCode = -1;
    std::string thirdText;
    int assignmentKind = 0;
    int assignment1 = -1;
    int assignment2 = -1;
    int keyNumber = -1;
    int keypadIndex = -1;
    int inUse = 0;
    int fixedAssignment = 0;
    uint32_t textColor = 0;
    std::string label2;
    std::string label1;
    uint32_t altColor = 0;
    uint32_t fillColor = 0;
    ButtonRect rect;
};
