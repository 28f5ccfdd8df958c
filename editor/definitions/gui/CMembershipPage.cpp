/*
 * Lets the user edit membership marks in a grid and writes them to the model only on a save.
 * Clicks and Enter change marks_ and set modified_, which goes together with the state of the save
 * button. From there SaveMembership stores the marks or ShowStored replaces them with the stored
 * ones, and both clear the flag. FillGrid reads the host's model, so the controller must be loaded
 * before it is called.
 */
#include "CMembershipPage.h"

#include "CGridWidget.h"
#include "CJR4Editor.h"
#include "IDefinitionViewHost.h"
#include "MessageBox.h"
#include "XButton.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

namespace
{

constexpr DialogRect kGridRect{6, 6, 388, 176};
constexpr uint32_t kGridBackground = 0xE0FFFF;

} // namespace

// marks_ works on the grid inside grid_, so grid_ must stay declared before it, as members are
// initialised in declaration order. setup_ is a copy, but its template reference and text pointers
// are not, so what they refer to must outlive the page.
CMembershipPage::CMembershipPage(int resourceId, const Setup& setup, IDefinitionViewHost& host)
    : CPropertyPage(resourceId), setup_(setup), host_(host), grid_(new CGridWidget(setup.gridId, this)),
      marks_(grid_->Grid()), pictures_(MemberPictures())
{
    Build(setup.dialogTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    grid_->setObjectName(ControlName(setup.gridId));
    grid_->setGeometry(DialogUnits::ToPixels(kGridRect));
    grid_->installEventFilter(this);
}

CMembershipPage::~CMembershipPage() = default;

// Picture 0 marks a member; picture 1 is kept for its place in the list.
std::vector<QImage> CMembershipPage::MemberPictures()
{
    std::vector<QImage> pictures;
    for (const QColor colour : {QColor(0, 128, 0), QColor(128, 0, 0)})
    {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(2, 2, 12, 12));
        pictures.push_back(picture);
    }
    return pictures;
}

bool CMembershipPage::OnInitDialog()
{
    CGridCtrl& grid = grid_->Grid();
    grid.SetOwner(this);
    // The grid is given the address of pictures_, which is a member so that it lasts beyond this
    // call.
    grid.SetImageList(&pictures_);
    grid.GetDefaultCell(false, false)->SetBackClr(kGridBackground);
    grid.SetEditable(false);
    grid.SetFixedRowSelection(true);
    grid.SetFixedColumnSelection(true);
    grid.SetHeaderSort(true);
    SetPageModified(false);
    return CPropertyPage::OnInitDialog();
}

void CMembershipPage::SetPageModified(bool modified)
{
    modified_ = modified;
    Control(setup_.saveId)->setEnabled(modified);
}

void CMembershipPage::FillGrid()
{
    CJR4Editor& model = host_.JR4Editor();
    marks_.Fill(MembershipSide::For(model, setup_.kind), setup_.cornerText, !model.FindControllerName().empty());
    // Only the button is reset here; modified_ keeps its value, so a caller that needs the flag
    // changed calls SetPageModified after filling.
    Control(setup_.saveId)->setEnabled(false);
    grid_->viewport()->update();
}

void CMembershipPage::SaveMembership()
{
    if (!modified_)
        return;
    // The marks must be in the model before StoreController runs, or the stored controller would
    // lack them.
    marks_.SaveMembership();
    host_.SetSourceDestChanged(true);
    SetPageModified(false);
    host_.JR4Editor().StoreController();
}

void CMembershipPage::ShowStored()
{
    marks_.ClearMarks();
    marks_.ShowMembership();
    marks_.SelectFirstCell();
    SetPageModified(false);
    grid_->viewport()->update();
}

// The question closed without an answer (a stop closes it) stores the
// marks: they are the user's work.
bool CMembershipPage::OnKillActive()
{
    if (modified_)
    {
        if (ShowMessageBox(setup_.leavingQuestion, MB_YESNO | MB_YESKEEPSWORK) == IDYES)
            SaveMembership();
        else
            ShowStored();
    }
    // Leaving is never refused; the answer only decides whether the marks are saved or put back.
    return true;
}

void CMembershipPage::OnSave()
{
    SaveMembership();
}

// Only the page's marks go back; the document and the change flags keep
// what earlier saves of either page gave them.
void CMembershipPage::OnCancelButton()
{
    if (modified_)
        ShowStored();
}

// Acts only on a page whose save button has the id IDOK; a page with another id gets its save
// through OnCommand. The page is not closed in either case, and OnCancel follows the same rule
// with IDCANCEL.
void CMembershipPage::OnOK()
{
    if (setup_.saveId == IDOK)
        OnSave();
}

void CMembershipPage::OnCancel()
{
    if (setup_.cancelId == IDCANCEL)
        OnCancelButton();
}

void CMembershipPage::OnCommand(int id)
{
    if (id == setup_.saveId)
        OnSave();
    else if (id == setup_.cancelId)
        OnCancelButton();
}

std::intptr_t CMembershipPage::OnGridNotify(int, const GridNotify& notify)
{
    if (notify.header.code != NM_CLICK)
        return 0;
    const bool ctrl = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
    // A click counts as a change only when OnClick returns true, so a click that merely selects
    // need not enable the save button. The grid is redrawn either way.
    if (marks_.OnClick(notify.row, notify.column, ctrl))
        SetPageModified(true);
    grid_->viewport()->update();
    return 0;
}

// Enter turns the selected marks over and Escape does nothing; neither
// reaches the page's buttons.
bool CMembershipPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_ || event->type() != QEvent::KeyPress)
        return CPropertyPage::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape)
        return true;
    // Returning false lets the grid handle the key itself, so the arrow keys, for example, still
    // reach it.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // A negative row means that no cell has the focus: Enter then changes nothing, but is still
    // kept from the buttons.
    if (grid_->Grid().GetFocusCell().row >= 0)
    {
        marks_.OnEnter();
        SetPageModified(true);
        grid_->viewport()->update();
    }
    return true;
}
