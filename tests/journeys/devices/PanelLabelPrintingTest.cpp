#include "CEditLabel.h"
#include "CKorEditor.h"
#include "CVarcAppData.h"
#include "CVarcView.h"
#include "DialogProbe.h"
#include "EditorOnSample.h"
#include "LabelPrintTable.h"
#include "Screenshot.h"
#include "TestFiles.h"

#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{

// Closes every modal window shown while it lives and keeps their titles.
class ModalWatch
{
public:
    ModalWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                             {
                                 titles.push_back(modal->windowTitle().toStdString());
                                 modal->reject();
                             }
                         });
        timer_.start(5);
    }
    std::vector<std::string> titles;

private:
    QTimer timer_;
};

// A word of the printed page and its box in points, as pdftotext finds it.
struct PageWord
{
    std::string text;
    double top = 0;
    double bottom = 0;
};

// The editor on the sample installation with a KOR-32 and a ZEB-48
// added, printing to a PDF file.
class PanelLabelPrintingTest : public EditorOnSample
{
protected:
    void SetUp() override
    {
        EditorOnSample::SetUp();
        for (const auto& [name, model] : {std::pair{"Desk", "KOR-32"}, std::pair{"Booth", "ZEB-48"}})
            ASSERT_GE(
                Document().dataStore.AddDeviceByFields(name, CKorEditor::kPanelType, CKorEditor::kRouterFamily, model),
                1);
        Frame().View().Printer().setOutputFormat(QPrinter::PdfFormat);
        Frame().View().Printer().setOutputFileName(QString::fromStdString(dir.File("page.pdf")));
    }

    // The 8-character names of the installation's first sources.
    std::vector<std::string> SourceNames(size_t count)
    {
        const CSrcDestDeviceList& sources = dynamic_cast<CKorEditor&>(*View().CurrentEditor()).Model().Sources();
        std::vector<std::string> names;
        for (int slot = sources.GetNextUsedSlot(-1); slot >= 0 && names.size() < count;
             slot = sources.GetNextUsedSlot(slot))
            names.push_back(sources.GetDeviceAt(slot)->longName);
        return names;
    }

    ButtonRect KeyRect(int key)
    {
        ButtonRect rect{};
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rect = View().CurrentEditor()->keyList.GetButtonRect(key);
                return rect.right > rect.left;
            }));
        return rect;
    }

    // Drops a source dragged from the pane onto the key, through the view's
    // mouse path.
    void DropSource(int key, const std::string& name)
    {
        const ButtonRect rect = KeyRect(key);
        TheAppData().dragKind = CVarcAppData::kDragSources;
        TheAppData().draggedTexts = {name};
        TheAppData().dropPending = 1;
        View().OnLButtonUp(0, QPoint((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) / 4));
    }

    // File > Print Preview; the label dialog's texts, the answer given to
    // it, and whether the preview followed.
    struct Preview
    {
        bool labelDialog = false;
        std::vector<std::string> labels;
        bool preview = false;
    };
    Preview RunPreview(int answer, const char* screenshot = nullptr)
    {
        Preview seen;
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
                if (answer == IDOK)
                    DialogProbe::WhenModalShown(
                        [&seen](DialogProbe& preview)
                        {
                            seen.preview = qobject_cast<QPrintPreviewDialog*>(&preview.Dialog()) != nullptr;
                            qobject_cast<QDialog*>(&preview.Dialog())->reject();
                        });
                labels.Click(answer);
            });
        Frame().OnCommand(CVarcView::ID_FILE_PRINT_PREVIEW);
        PumpUntil([] { return QApplication::activeModalWidget() == nullptr; });
        return seen;
    }

    // File > Print, confirmed in the print dialog.
    void Print()
    {
        DialogProbe::WhenModalShown([](DialogProbe& print) { qobject_cast<QDialog*>(&print.Dialog())->accept(); });
        Frame().OnCommand(CVarcView::ID_FILE_PRINT);
    }

    std::vector<PageWord> PrintedWords() const
    {
        const std::string html = dir.File("page.html");
        EXPECT_EQ(std::system(("pdftotext -bbox '" + dir.File("page.pdf") + "' '" + html + "'").c_str()), 0);
        const std::string text = ReadWholeFile(html);
        const std::regex word(
            R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
        std::vector<PageWord> words;
        for (auto found = std::sregex_iterator(text.begin(), text.end(), word); found != std::sregex_iterator();
             ++found)
            words.push_back({(*found)[3], std::stod((*found)[1]), std::stod((*found)[2])});
        return words;
    }

    // The printed page at 72 dpi, one pixel a point.
    QImage PrintedImage(const char* screenshot) const
    {
        const std::string stem = dir.File("page");
        EXPECT_EQ(
            std::system(("pdftoppm -r 72 -png -singlefile '" + dir.File("page.pdf") + "' '" + stem + "'").c_str()), 0);
        const QImage image(QString::fromStdString(stem + ".png"));
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
            image.save(QStringLiteral("%1/%2").arg(folder, screenshot));
        return image;
    }

    static const PageWord* Find(const std::vector<PageWord>& words, const std::string& text)
    {
        for (const PageWord& word : words)
            if (word.text == text)
                return &word;
        return nullptr;
    }

    // Dark pixels inside the word's box: a line cut off under the header
    // rule has almost none.
    static int InkIn(const QImage& image, const PageWord& word)
    {
        int ink = 0;
        for (int y = static_cast<int>(word.top); y <= static_cast<int>(word.bottom) && y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    }

    void ExpectPrintedPage(const std::string& device, const std::string& model, const std::vector<std::string>& names,
                           const char* screenshot)
    {
        Print();
        const std::vector<PageWord> words = PrintedWords();
        const PageWord* header = Find(words, "DataStore:");
        const PageWord* name = Find(words, device);
        const PageWord* type = Find(words, model);
        ASSERT_NE(header, nullptr);
        ASSERT_NE(name, nullptr) << "Device Name: " << device;
        ASSERT_NE(type, nullptr) << "Device Type: " << model;
        EXPECT_GT(name->top, header->bottom) << "under the header";
        EXPECT_GT(type->top, name->bottom);
        for (const std::string& label : names)
        {
            const PageWord* cell = Find(words, label);
            ASSERT_NE(cell, nullptr) << label;
            EXPECT_GT(cell->top, type->bottom) << label << " lies in the grid below the device lines";
        }
        const QImage image = PrintedImage(screenshot);
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(InkIn(image, *name), 10) << "the Device Name line is drawn whole";
        EXPECT_GT(InkIn(image, *type), 10) << "the Device Type line is drawn whole";
    }
};

} // namespace

TEST_F(PanelLabelPrintingTest, AKor32PreviewAsksForTheLabelsFirstAndPrintsThemUnderItsDeviceLines)
{
    OpenFromOverview("Desk", "KOR-32");
    const std::vector<std::string> names = SourceNames(2);
    ASSERT_EQ(names.size(), 2u);
    auto& editor = *View().CurrentEditor();
    for (int key = 0, dropped = 0; dropped < 2; ++key)
    {
        ASSERT_LT(key, 39);
        DropSource(key, names[static_cast<size_t>(dropped)]);
        dropped += editor.keyList.GetExtraText(key, 1).empty() ? 0 : 1;
    }

    const Preview seen = RunPreview(IDOK, "PrintLabelsDialog.png");
    EXPECT_EQ(LabelPrintTable::Instance().rowsToPrint, 12) << "the KOR-32 layout, confirmed";
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_TRUE(seen.preview);
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), names[0].substr(0, names[0].find(' '))),
              seen.labels.end());
    ExpectPrintedPage("Desk", "KOR-32", {names[0].substr(0, names[0].find(' '))}, "PanelLabelPage.png");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PanelLabelPrintingTest, AZeb48PrintsTheSourceDroppedOnItsKeySplitOverTwoLines)
{
    OpenFromOverview("Booth", "ZEB-48");
    const std::vector<std::string> names = SourceNames(1);
    ASSERT_EQ(names.size(), 1u);
    DropSource(0, names[0]);
    ASSERT_GT(View().CurrentEditor()->keyList.GetButtonCount(), 0);

    const Preview seen = RunPreview(IDOK, "Zeb48LabelDialog.png");
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_TRUE(seen.preview);
    const std::string first = names[0].substr(0, names[0].find(' '));
    const std::string second = names[0].substr(names[0].find_last_of(' ') + 1);
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), first), seen.labels.end());
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), second), seen.labels.end());
    ExpectPrintedPage("Booth", "ZEB-48", {first, second}, "Zeb48LabelPage.png");
}

TEST_F(PanelLabelPrintingTest, CancelInTheLabelDialogPreviewsAndChangesNothing)
{
    OpenFromOverview("Desk", "KOR-32");
    LabelPrintTable& table = LabelPrintTable::Instance();
    table.columnWidth = 777;
    const Preview seen = RunPreview(IDCANCEL);
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_FALSE(seen.preview);
    EXPECT_EQ(table.columnWidth, 777) << "the table the last OK left";
    EXPECT_FALSE(std::filesystem::exists(dir.File("page.pdf")));
}

// A labelled panel whose editor holds no key in use neither asks for
// labels nor previews nor prints.
TEST_F(PanelLabelPrintingTest, APanelWithoutKeysInUseIsNotPrinted)
{
    OpenFromOverview("Booth", "ZEB-48");
    View().CurrentEditor()->keyList.ClearAll();
    ASSERT_EQ(View().CurrentEditor()->keyList.GetButtonCount(), 0);
    ModalWatch watch;
    Frame().OnCommand(CVarcView::ID_FILE_PRINT_PREVIEW);
    Frame().OnCommand(CVarcView::ID_FILE_PRINT);
    EXPECT_TRUE(watch.titles.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("page.pdf")));
}
