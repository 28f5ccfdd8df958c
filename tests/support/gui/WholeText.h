#pragma once

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QTableWidget;
class QWidget;

// Whether a text shows whole in the font it is drawn in, measured by the
// widget's own font metrics. Each answer is empty when it does, else says
// what cuts it, for the failure report.
namespace WholeText
{

// The static text with that text among the window's labels: its width
// holds the text on one line (or its height the lines it wraps into), no
// other shown control lies over the text, and the window does not cut it.
std::string OfLabel(const QWidget& window, const QString& text);
// The column with that header text is as wide as the text and the
// header's margins on both sides, and the list shows it to its end.
std::string OfHeader(const QTableWidget& list, const QString& title);
// Every shown text of the window (static texts, buttons, check boxes,
// radio buttons, frame titles) whose rectangle is too small for the text,
// meets another shown control or runs past the edge of the window that
// holds it: one line each, "QLabel 'Server Name:' needs 80 px, has 75".
std::vector<std::string> CutOrCovered(const QWidget& window);
// The open list of the combo box as its popup shows it: every entry as
// wide as the list draws it (a colour's swatch and name) inside the
// popup, and a list with more entries than lines with a scroll bar inside
// the popup. A list wider than its popup keeps its entries' widths but is
// cut at the popup's edge, so the list's own rectangles do not tell.
std::vector<std::string> OfDropDown(const QComboBox& combo);

} // namespace WholeText
