#pragma once

#include <QImage>

#include <functional>
#include <string>
#include <vector>

class CMainFrame;

// A panel's labels as the user prints them from the main window: the
// "Edit Labels for Printing" dialog that comes before the preview and the
// print, and the printed page read back from the PDF file the printer
// writes (pdftotext and pdftoppm).
class PanelLabelPrintout
{
public:
    // What the label dialog showed, and whether the preview followed it.
    struct Preview
    {
        bool labelDialog = false;
        std::vector<std::string> labels;
        bool preview = false;
    };
    // A word of the printed page and its box in points.
    struct PageWord
    {
        std::string text;
        double top = 0;
        double bottom = 0;
    };

    // The frame's printer writes the PDF file from now on.
    PanelLabelPrintout(CMainFrame& frame, std::string pdfPath);

    // Runs the preview command, answering the label dialog (IDOK or
    // IDCANCEL) and closing the preview that follows OK; the dialog's
    // picture goes to the screenshot file when one is named.
    Preview RunPreview(int answer, const std::function<void()>& command, const char* screenshot = nullptr) const;
    // Runs the print command, confirming the print dialog.
    static void Print(const std::function<void()>& command);

    bool Printed() const;
    // Checks the printed page: the device's name and type lines whole
    // under the header, the labels in the grid below them.
    void ExpectPage(const std::string& device, const std::string& model, const std::vector<std::string>& labels,
                    const char* screenshot) const;

private:
    std::vector<PageWord> Words() const;
    QImage Image(const char* screenshot) const;
    static const PageWord* Find(const std::vector<PageWord>& words, const std::string& text);
    static int InkIn(const QImage& image, const PageWord& word);

    std::string pdfPath_;
};
