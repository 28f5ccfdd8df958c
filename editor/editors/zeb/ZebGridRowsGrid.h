#pragma once

class CGridCtrl;
class ZebGpioLines;
class ZebGridRows;

// Puts the rows of a grid panel's long list, or the lines of a GPIO unit,
// into a grid: header row and label column in their colours, names black
// on white, the GPIO revert flags as check boxes. The working view uses it
// for the editor on screen; tools and screenshots for any editor.
class ZebGridRowsGrid
{
public:
    static void Show(const ZebGridRows& rows, CGridCtrl& grid);
    static void Show(const ZebGpioLines& lines, CGridCtrl& grid);
};
