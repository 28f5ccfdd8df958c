#include "CDialog.h"
#include "CVarcDoc.h"
#include "CXPointList.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "DialogHands.h"
#include "EditorJourney.h"
#include "ProgramFolder.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kExportSourceCrosspoints = 32902; // File > Export Source Crosspoint List

// Once the file dialog lists the file of its folder, types its name into
// the name field and clicks Save.
void ChooseInFileDialog(QWidget& window, const QFileInfo& file)
{
    auto* chooser = qobject_cast<QFileDialog*>(&window);
    ASSERT_NE(chooser, nullptr) << "a file dialog is shown";
    DialogHands::WhenListed(*chooser, file, [chooser, file] { DialogHands::TypeFileName(*chooser, file.fileName()); });
}

// Every question box that shows while it lives: its text kept, and Yes
// clicked, as a user who believes it would.
class QuestionWatch
{
public:
    QuestionWatch()
    {
        QObject::connect(&poll_, &QTimer::timeout, &poll_,
                         [this]
                         {
                             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (box == nullptr || !box->isVisible())
                                 return;
                             texts.push_back(box->text().toStdString());
                             QAbstractButton* yes = box->button(QMessageBox::Yes);
                             if (yes != nullptr)
                                 QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
                             else
                                 box->reject();
                         });
        poll_.start(5);
    }

    std::vector<std::string> texts;

private:
    QTimer poll_;
};

} // namespace

// File > Export Source Crosspoint List onto a file that holds lines: the
// export appends to it, so the file dialog asks nothing about replacing it,
// the file keeps its lines with the list after them, and the end message
// says the lines were appended.
TEST(CrosspointExportJourney, ExportOntoAFileThatExistsAppendsWithoutPromisingAReplace)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    CXPointListEditor* lists = journey.Document().GetCrosspointLists();
    ASSERT_NE(lists, nullptr);
    lists->StoreList(CXPointList::kSources, {{"CAM 1", 1}, {"CAM 2", 2}, {"VTR 1", 3}});
    // In the program's folder, where the file dialog starts.
    const std::string path = ProgramFolder::Path() + "/sources.csv";
    const std::string before = "OLD 1, 11\r\nOLD 2, 12\r\n";
    WriteWholeFile(path, before);

    QuestionWatch questions;
    std::string shownFile;
    DialogHands::WhenShown("Export Source Crosspoints list",
                           [&](QWidget& dialog)
                           {
                               DialogHands::WhenShown(
                                   "Crosspoints List File", [&](QWidget& chooser)
                                   { ChooseInFileDialog(chooser, QFileInfo(QString::fromStdString(path))); });
                               DialogHands::Click(dialog, CXPointListDlg::kBrowse);
                               shownFile = DialogHands::Text(dialog, CXPointListDlg::kFile).toStdString();
                               DialogHands::Click(dialog, IDOK);
                           });
    ASSERT_TRUE(journey.Click(kExportSourceCrosspoints));
    journey.Settle();

    EXPECT_EQ(questions.texts, std::vector<std::string>{}) << "the file dialog promised to replace the file";
    EXPECT_EQ(shownFile, path);
    EXPECT_EQ(ReadWholeFile(path), before + "CAM 1, 1\r\nCAM 2, 2\r\nVTR 1, 3\r\n");
    const std::vector<std::string> told = journey.Messages().Texts();
    EXPECT_NE(std::find(told.begin(), told.end(), "Appended 3 lines to the end of " + path + "."), told.end())
        << journey.MessageTexts();
}
