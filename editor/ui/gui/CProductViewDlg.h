#pragma once

#include "CDialog.h"
#include "IPictureWindow.h"
#include "mvImage.h"

#include <memory>
#include <string>

class QScrollBar;
class QToolBar;

// The product picture of one device model, fitted to the dialog and zoomed
// with the two tool-bar buttons or the mouse wheel, one step per wheel
// message.
class CProductViewDlg : public CDialog, public IPictureWindow
{
public:
    static constexpr int kResourceId = 514;
    static constexpr int kToolBarId = 527;
    static constexpr int kIconId = 529;
    static constexpr int ID_ZOOM_IN = 32823;
    static constexpr int ID_ZOOM_OUT = 32824;

    explicit CProductViewDlg(QWidget* parent = nullptr);
    ~CProductViewDlg() override;

    // Set before the dialog runs; adjusted by the picture search.
    std::string model;
    // The folder searched; the program folder's "Images" unless set.
    std::string picturesFolder;

    mvImage* Picture() const { return picture_.get(); }
    // Whether the initialised dialog found the model's picture: without
    // one there is nothing to show, and its message said so.
    bool ShowsPicture() const { return picture_ != nullptr && picture_->IsReady(); }
    void OnZoomIn();
    void OnZoomOut();

    // IPictureWindow
    QSize ClientSize() const override;
    void SetScrollBar(Qt::Orientation orientation, const ScrollBar& bar) override;
    void Redraw(bool clear) override;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void LoadPicture();
    void PlaceBars();
    QRect PictureArea() const;

    QToolBar* toolBar_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    std::unique_ptr<mvImage> picture_;
    bool settingBars_ = false;
};
