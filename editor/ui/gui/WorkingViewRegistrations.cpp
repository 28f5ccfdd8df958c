#include "CBinEditor.h"
#include "CCategoryEditor.h"
#include "CDeviceInfoDlg.h"
#include "CDialogPage.h"
#include "CJR4EditDlg.h"
#include "CSrcDestEditorPage.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "CZEBQJDlg.h"
#include "DlgProgDevStatus.h"

namespace
{

// The status panel empties on File New and File Open.
class CProgramStatusPage : public CDialogPage<DlgProgDevStatus>
{
public:
    CProgramStatusPage() : CDialogPage(std::make_unique<DlgProgDevStatus>()) {}
    void Clear() override { Get().Clear(); }
};

// The device information panel is filled anew as its tab opens; leaving
// offers to save its changes.
class CDeviceInfoPage : public CDialogPage<CDeviceInfoDlg>
{
public:
    CDeviceInfoPage()
        : CDialogPage(
              std::make_unique<CDeviceInfoDlg>(), [](CDeviceInfoDlg& shown, const OpenRequest&) { shown.Refresh(); },
              [](CDeviceInfoDlg& left) { return left.ConfirmSave() ? 1 : 0; })
    {
    }

    void Embed(QWidget& view) override
    {
        CDialogPage::Embed(view);
        Get().Create();
    }
};

// The QJ panel dialog opens the tab's panel, keeps an unfinished edit as
// the edit copy when the tab is left and fits itself into the view; its OK
// and Cancel close the tab.
class CQJPanelPage : public CDialogPage<CZEBQJDlg>
{
public:
    explicit CQJPanelPage(CWorkingView& view)
        : CDialogPage(
              std::make_unique<CZEBQJDlg>(),
              [](CZEBQJDlg& shown, const OpenRequest& request)
              {
                  shown.Create();
                  shown.InitDevice(request.caption, request.model, request.selector);
              },
              [](CZEBQJDlg& left)
              {
                  left.CommitDevice();
                  return 1;
              })
    {
        Get().closePanel = [&view](const std::string& name)
        {
            view.EditorCancel(view.EditedEditorId(), name);
        };
    }

    void FitToView(QSize view) override { Get().FitToView(view); }
    QSize SmallestView() const override { return QJWindowSizing::kPanelDialogSmallest; }
    // A drag from the trees dropped on the panel's keys.
    void OnButtonUp(unsigned flags, QPoint point) override { Get().OnPanelLButtonUp(flags, point); }
};

CWorkingViewTable::Creator QJPanelPage()
{
    return [](CWorkingView& view)
    {
        return std::make_unique<CQJPanelPage>(view);
    };
}

// The controller editor loads the device as its tab opens, offers to move
// old disconnect inputs into the levels and keeps its edit session when the
// tab is left; its OK and Cancel close the tab.
class CJR4EditPage : public CDialogPage<CJR4EditDlg>
{
public:
    explicit CJR4EditPage(CWorkingView& view)
        : CDialogPage(
              std::make_unique<CJR4EditDlg>(),
              [](CJR4EditDlg& shown, const OpenRequest& request)
              {
                  shown.Open(request.caption, request.selector, true);
                  shown.AskMoveDiscInputToLevels();
              },
              [](CJR4EditDlg& left)
              {
                  left.StoreEditSession();
                  return 1;
              })
    {
        Get().closeEditor = [&view](int code, const std::string& name)
        {
            view.EditorCancel(code, name);
        };
    }

    // The editor keeps its size: a smaller view scrolls to its buttons
    // instead of cutting them off.
    QSize SmallestView() const override { return Get().size() + QSize(kWindowInset, kWindowInset); }
};

// The bins and categories views: opened and left with their tabs.
template <class View>
class CMembershipViewPage : public CDialogPage<View>
{
public:
    explicit CMembershipViewPage(CWorkingView& view)
        : CDialogPage<View>(
              std::make_unique<View>(view), [](View& shown, const CWorkingViewPage::OpenRequest&) { shown.OpenView(); },
              [](View& left)
              {
                  left.LeaveView();
                  return 1;
              })
    {
    }

    void Embed(QWidget& view) override
    {
        this->Get().CreateIn(view);
        this->Get().hide();
    }

    bool HoldsUnsavedEdit() const override { return this->Get().HoldsUnsavedMarks(); }
};

template <class View>
CWorkingViewTable::Creator MembershipView()
{
    return [](CWorkingView& view)
    {
        return std::make_unique<CMembershipViewPage<View>>(view);
    };
}

} // namespace

void RegisterWorkingViewPages(CWorkingViewTable& table)
{
    table.Register("viewprogdev", [](CWorkingView&) { return std::make_unique<CProgramStatusPage>(); });
    table.Register("ZEB-QJ32", QJPanelPage());
    table.Register("JR4-REV-02", [](CWorkingView& view) { return std::make_unique<CJR4EditPage>(view); });
    table.Register("categoryeditor", MembershipView<CCategoryEditor>());
    table.Register("bineditor", MembershipView<CBinEditor>());
    table.Register("viewdevicesinfo", [](CWorkingView&) { return std::make_unique<CDeviceInfoPage>(); });
    table.Register(CSrcDestEditor::kViewName,
                   [](CWorkingView& view) { return std::make_unique<CSrcDestEditorPage>(view); });
    RegisterPanelEditorPages(table);
}
