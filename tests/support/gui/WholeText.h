#pragma once

#include <QString>

#include <string>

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
// header's margins on both sides.
std::string OfHeader(const QTableWidget& list, const QString& title);

} // namespace WholeText
