#pragma once

#include "CKor2Editor.h"
#include "CKorMXEditor.h"
#include "CKorPanelFace.h"
#include "CKorSD16.h"

#include <algorithm>

// The faces of the KOR key panels, laid out in a client rectangle as their
// editors lay them out when drawn, for the round-trip panel: each gives the
// bottom of the face when the exclude grids show below it, else -1.

// The faces without exclude grids.
template <class Editor>
int KeysOnly(Editor& editor, const ButtonRect& client)
{
    editor.LayOutKeys(client);
    return -1;
}

// The KOR-SD16 and KOR-XY/16 face: the keys under the standard buttons.
inline int SeventyKeyFace(CKorSD16& editor, const ButtonRect& client)
{
    const ButtonRect taken = editor.standardButtons.Layout(client.left, client.top, client.right);
    CKorPanelFace::PlaceKeys(editor.keyList, client.left, taken.bottom + 10, client.right - client.left);
    int lowest = 0;
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        lowest = std::max(lowest, editor.keyList.GetButtonRect(key).bottom);
    return lowest;
}

// The KOR-MX/16 and KOR-SX/16 face; its drawing shows the default
// destination its record holds.
inline int KeypadFace(CKorMXEditor& editor, const ButtonRect& client)
{
    const int bottom = editor.LayOutKeys(client).body.bottom;
    editor.SetDefaultDestination(editor.secondKeyList.GetExtraText(0, 1));
    return bottom;
}

// The KOR-2 face: the grids under its last key.
inline int Kor2Face(CKor2Editor& editor, const ButtonRect& client)
{
    editor.LayOutKeys(client);
    return editor.keyList.GetButtonRect(editor.keyList.GetButtonCount() - 1).bottom;
}
