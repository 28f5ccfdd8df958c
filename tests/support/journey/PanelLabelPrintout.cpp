/*
 * Runs the label print commands of the main frame through their modal dialogs and then checks the
 * PDF they leave behind. The constructor sends the view's printer to one path, and the later steps
 * all share that path. RunPreview and Print register a handler for the next modal dialog before
 * they run the command, because a modal dialog holds the command until something closes it.
 * ExpectPage belongs after Print: it reads the file once as words with boxes and once as a
 * picture, and relates the two through their common scale.
 */
#include "PanelLabelPrintout.h"

#include "CEditLabel.h"
#include "CMainFrame.h"
#include "CVarcView.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "MessageBox.h"
#include "Screenshot.h"
#include "TestFiles.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

PanelLabelPrintout::PanelLabelPrintout(CMainFrame& frame, std::string pdfPath) : pdfPath_(std::move(pdfPath))
{
    frame.View().Printer().setOutputFormat(QPrinter::PdfFormat);
    frame.View().Printer().setOutputFileName(QString::fromStdString(pdfPath_));
}

PanelLabelPrintout::Preview PanelLabelPrintout::RunPreview(int answer, const std::function<void()>& command,
                                                           const char* screenshot) const
{
    Preview seen;
    // Registered before command() runs, so that the label dialog finds its handler waiting. The
    // handlers write to seen by reference, which works because this function does not return until
    // the modal dialogs are gone.
    DialogProbe::WhenModalShown(
        [&seen, answer, screenshot](DialogProbe& labels)
        {
            seen.labelDialog = labels.Dialog().windowTitle() == "Edit Labels for Printing";
            if (auto* grid = labels.Find<QTableWidget>(CEditLabel::kLabels))
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int col = 0; col < grid->columnCount(); ++col)
                        if (grid->item(row, col) != nullptr && !grid->item(row, col)->text().isEmpty())
                            seen.labels.push_back(grid->item(row, col)->text().toStdString());
            if (screenshot != nullptr)
                Screenshot(labels.Dialog(), screenshot);
            // The preview's handler must be in place before the click on OK that leads to the
            // preview. With IDCANCEL none is registered and seen.preview stays false.
            if (answer == IDOK)
                DialogProbe::WhenModalShown(
                    [&seen](DialogProbe& preview)
                    {
                        // The cast gives null for a dialog of another class, so the flag tells
                        // whether the preview really came; the dialog is closed in either case.
                        seen.preview = qobject_cast<QPrintPreviewDialog*>(&preview.Dialog()) != nullptr;
                        qobject_cast<QDialog*>(&preview.Dialog())->reject();
                    });
            labels.Click(answer);
        });
    command();
    PumpUntil([] { return QApplication::activeModalWidget() == nullptr; });
    return seen;
}

void PanelLabelPrintout::Print(const std::function<void()>& command)
{
    // The print dialog is accepted as it stands, so the output settings made in the constructor
    // apply.
    DialogProbe::WhenModalShown([](DialogProbe& print) { qobject_cast<QDialog*>(&print.Dialog())->accept(); });
    command();
}

bool PanelLabelPrintout::Printed() const
{
    // Tells only that the file is there; its content is the business of ExpectPage.
    return std::filesystem::exists(pdfPath_);
}

std::vector<PanelLabelPrintout::PageWord> PanelLabelPrintout::Words() const
{
    const std::string html = pdfPath_ + ".html";
    // The quotes keep a path with spaces together as one shell argument.
    EXPECT_EQ(std::system(("pdftotext -bbox '" + pdfPath_ + "' '" + html + "'").c_str()), 0);
    const std::string text = ReadWholeFile(html);
    // Group 1 is the top, group 2 the bottom and group 3 the text; the horizontal limits are
    // matched but not kept. The text stays as the HTML has it, so an ampersand appears in its
    // escaped form.
    const std::regex word(
        R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PageWord> words;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), word); found != std::sregex_iterator(); ++found)
        words.push_back({(*found)[3], std::stod((*found)[1]), std::stod((*found)[2])});
    return words;
}

// The printed page at 72 dpi, one pixel a point.
QImage PanelLabelPrintout::Image(const char* screenshot) const
{
    // With -singlefile the tool writes just one page and adds .png to the stem without a page
    // number, which is the name loaded below.
    const std::string stem = pdfPath_ + "-page";
    EXPECT_EQ(std::system(("pdftoppm -r 72 -png -singlefile '" + pdfPath_ + "' '" + stem + "'").c_str()), 0);
    const QImage image(QString::fromStdString(stem + ".png"));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/%2").arg(folder, screenshot));
    return image;
}

const PanelLabelPrintout::PageWord* PanelLabelPrintout::Find(const std::vector<PageWord>& words,
                                                             const std::string& text)
{
    // The first match in reading order of the file wins. The result points into words, so that
    // vector must outlive it and stay unchanged.
    for (const PageWord& word : words)
        if (word.text == text)
            return &word;
    return nullptr;
}

// Dark pixels inside the word's box: a line cut off under the header rule
// has almost none.
int PanelLabelPrintout::InkIn(const QImage& image, const PageWord& word)
{
    int ink = 0;
    // The word's box limits only the rows: 100.4 to 110.7 covers rows 100 to 110. Across, the left
    // half of the page is scanned, so other text on the same line counts too.
    for (int y = static_cast<int>(word.top); y <= static_cast<int>(word.bottom) && y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

void PanelLabelPrintout::ExpectPage(const std::string& device, const std::string& model,
                                    const std::vector<std::string>& labels, const char* screenshot) const
{
    const std::vector<PageWord> words = Words();
    const PageWord* header = Find(words, "DataStore:");
    // A name of several words is found by its first.
    const PageWord* name = Find(words, device.substr(0, device.find(' ')));
    const PageWord* type = Find(words, model);
    // The pointers are used right below, so a missing word has to end the check here. ASSERT
    // leaves only this function; the calling test goes on.
    ASSERT_NE(header, nullptr);
    ASSERT_NE(name, nullptr) << "Device Name: " << device;
    ASSERT_NE(type, nullptr) << "Device Type: " << model;
    // Vertical positions grow down the page, so a larger top means a lower line.
    EXPECT_GT(name->top, header->bottom) << "under the header";
    EXPECT_GT(type->top, name->bottom);
    for (const std::string& label : labels)
    {
        // A label is compared with single words, so one that contains a space is not found this
        // way.
        const PageWord* cell = Find(words, label);
        ASSERT_NE(cell, nullptr) << label;
        EXPECT_GT(cell->top, type->bottom) << label << " lies in the grid below the device lines";
    }
    const QImage image = Image(screenshot);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(InkIn(image, *name), 10) << "the Device Name line is drawn whole";
    EXPECT_GT(InkIn(image, *type), 10) << "the Device Type line is drawn whole";
}
