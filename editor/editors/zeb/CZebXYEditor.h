#pragma once

#include "CZebMXEditor.h"

class QPainter;

// The editor of the ZEB-XY control panel: nine legends ("Destination" and
// eight "Source") over 54 keys. Its text is the ZEB-MX's with the key lines
// from the first key after the legends; a text without the protect line
// comes from a panel whose key 1 was not yet the protect key, and reads
// that key as the protect key.
class CZebXYEditor : public CZebMXEditor
{
public:
    static constexpr int kLegends = 9;
    static constexpr int kEntries = 63;
    // List entry of key 1, the protect key.
    static constexpr int kProtectEntry = 10;

    CZebXYEditor();

    void BuildKeyLayout() override;
    void DrawPanel(QPainter& painter, const QRect& client) override;

protected:
    bool WritesKeyLine(int index) const override { return index >= kLegends; }
    int FirstDestinationKey() const override { return kLegends; }
    bool TrimsDestinationGroupLabel() const override { return true; }
    int FirstTargetKey() const override { return 1; }
    void StoreKeyFunction(int index, int group, int number) override;
};
