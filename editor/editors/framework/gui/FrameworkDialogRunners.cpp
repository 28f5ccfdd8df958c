/*
 * Connects argument structs to the Qt dialogs that serve them, so that code without a GUI can open
 * these through the dialog service. Each runner opens its dialog over the active window, and the
 * font runner writes the user's choices back into the struct.
 */
#include "FrameworkDialogRunners.h"

#include "CEditLabel.h"
#include "CQtDialogService.h"
#include "EditLabelArgs.h"
#include "GridPaintHelpers.h"
#include "LabelFontArgs.h"
#include "MessageBox.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>

#include <cmath>

namespace
{
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr double kScreenDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

int RunEditLabel(EditLabelArgs& args)
{
    CEditLabel dialog(args.panel, QApplication::activeWindow());
    return dialog.DoModal();
}

QFont ToQFont(const LabelFontChoice& choice)
{
    QFont font(ToQText(choice.face));
    font.setPointSize(std::max(1, std::abs(choice.height)));
    font.setBold(choice.weight >= kBoldWeight);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    return font;
}

// A screen font with effects: the font, then its colour. The height is
// reported as the font dialog does, in negative logical units.
int RunLabelFont(LabelFontArgs& args)
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, ToQFont(args.font), QApplication::activeWindow());
    // Cancelling the font ends the run before anything is written, so args keeps its old values.
    if (!chosen)
        return IDCANCEL;
    const QColor colour = QColorDialog::getColor(ToQColor(args.font.colour), QApplication::activeWindow());
    args.font.face = FromQText(font.family());
    // Points become pixels at 96 dpi: 9 points give 9 * 96 / 72 = 12, stored as -12.
    args.font.height = -static_cast<int>(std::lround(font.pointSizeF() * kScreenDpi / kPointsPerInch));
    args.font.weight = font.bold() ? kBoldWeight : kNormalWeight;
    args.font.italic = font.italic();
    args.font.underline = font.underline();
    args.font.strikeOut = font.strikeOut();
    // Cancelling the colour dialog gives an invalid colour; the old colour then stays while the
    // new font is still accepted.
    if (colour.isValid())
        args.font.colour = ToColorRef(colour);
    return IDOK;
}
} // namespace

void InstallFrameworkDialogRunners(CQtDialogService& service)
{
    service.Install<EditLabelArgs>(RunEditLabel);
    service.Install<LabelFontArgs>(RunLabelFont);
}
