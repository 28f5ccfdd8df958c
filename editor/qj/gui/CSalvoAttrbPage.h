#pragma once

#include "CQJCommandPage.h"

class CJR4Editor;

// The page of the salvo, partition and panel-command keys: a salvo or
// partition list, or a font list, in the same place, and the key texts.
class CSalvoAttrbPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 594;
    static constexpr int kFunction = 1383;
    static constexpr int kListLabel = 1427;
    static constexpr int kList = 1423;
    static constexpr int kFonts = 1425;
    static constexpr int kCommandTypeLabel = 1428;
    static constexpr int kCommandType = 1424;

    CSalvoAttrbPage();

    void FillSalvos(const CJR4Editor* controller);
    // The font choices, none selected.
    void FillFonts();
    // Which of the label, the two lists and the command type show.
    void ShowLists(const std::string& label, bool listShown, bool fontsShown, bool commandTypeShown);

protected:
    void ResetControls() override;
};
