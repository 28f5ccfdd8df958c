#pragma once

#include "CCrtRand.h"
#include "XButtonShader.h"

#include <QFont>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

// A shaded push button, check box or radio button for dialogs: a noisy
// bump face tinted towards the owner's colour that lights up under the
// mouse and shows pressed while held or checked. Checking a radio button
// unchecks the other radio buttons of its parent.
class XButton : public QPushButton
{
public:
    enum Kind
    {
        kPush = 0,
        kCheckBox = 2,
        kRadio = 4
    };

    XButton(Kind kind, const QString& caption, QWidget* parent = nullptr);
    // A push button on the parent: the maker of the dialogs whose push
    // buttons are all shaded.
    static QPushButton* MakePush(const QString& caption, QWidget& parent);
    // Gives every shaded button directly on the dialog the look most
    // dialogs share: a teal shade (7, 8, 30, 15, 0x8E8E38) and a bold
    // "Arial" caption 14 high.
    static void ShadeDialogButtons(QWidget& dialog);
    // The shaded buttons directly on the widget. The class has no
    // meta-object of its own, so findChildren<XButton*> gives every push
    // button.
    static std::vector<XButton*> ButtonsOn(const QWidget& widget);

    Kind ButtonKind() const { return kind_; }
    // Builds the faces for the button's present size.
    void SetShade(int shadeType, int granularity, int highlight, int colouring, uint32_t colour);
    bool SetCaptionFont(const std::string& faceName, int height, int weight, bool italic, bool underline);
    const QFont& CaptionFont() const { return captionFont_; }
    // Returns the previous caption colour (0x00BBGGRR).
    uint32_t SetTextColour(uint32_t colour);
    // A push button never stays checked.
    void SetCheck(bool checked);
    bool GetCheck() const { return isChecked(); }
    bool HasFaces() const { return faces_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void nextCheckState() override;

private:
    void SetCaptionHeight(int height);
    void UncheckOtherRadios();
    const XButtonDib* FaceToDraw() const;

    Kind kind_;
    std::unique_ptr<XButtonShader::Faces> faces_;
    QFont captionFont_;
    bool hasCaptionFont_ = false;
    uint32_t captionColour_;
    bool hovering_ = false;
    CCrtRand random_;
};
