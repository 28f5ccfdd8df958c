/*
 * Builds a fixed dialog from the variant's texts: icon beside text, button below at the right.
 * Each widget has the dialog as parent and the inner row joins the outer layout, so Qt deletes
 * them with the dialog.
 */
#include "CAboutDlg.h"

#include "EmulatorPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(const PanelVariant& variant, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString("About %1").arg(variant.programName));
    auto* icon = new QLabel(this);
    icon->setPixmap(EmulatorPictures::WindowIcon().pixmap(32, 32));
    auto* text = new QLabel(variant.aboutText, this);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(ok, 0, Qt::AlignRight);
}
