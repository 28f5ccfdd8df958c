#include "CDialogPage.h"
#include "CJR4EditDlg.h"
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

template <class Dialog>
CWorkingViewTable::Creator EmptyPage()
{
    return [](CWorkingView&)
    {
        return std::make_unique<CDialogPage<Dialog>>(std::make_unique<Dialog>());
    };
}

} // namespace

void RegisterWorkingViewPages(CWorkingViewTable& table)
{
    table.Register("viewprogdev", [](CWorkingView&) { return std::make_unique<CProgramStatusPage>(); });
    table.Register("ZEB-QJ32", EmptyPage<CZEBQJDlg>());
    table.Register("JR4-REV-02", EmptyPage<CJR4EditDlg>());
}
