/*
 * Builds a panel window from a variant description: the keys, and a foldable lower area with the
 * log and the connection controls. Clicks on keys go out through the client, while key texts,
 * colours and connection news come back through the callbacks given to the host and are applied to
 * the keys and the window title. Connection news carries a generation number, compared with the
 * client's current one so that late reports do no harm. The log is a shared buffer that a timer
 * empties into the view. Controls must exist before they are styled, filled or sorted into the
 * lists used for folding.
 */
#include "CPanelEmulatorDlg.h"

#include "CAboutDlg.h"
#include "CImageBtn.h"
#include "DialogControlFactory.h"
#include "DialogUnits.h"
#include "EmulatorPictures.h"
#include "Win1252.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <arpa/inet.h>

namespace
{

const char* const kConnectedSuffix = " - Connected";
const char* const kAddressBackground = "#A6A6A6";

// The lower area's controls inside the group box, in creation (and tab)
// order, placed relative to the box; their ids differ per program.
struct LowerAreaControl
{
    ControlKind kind;
    // Pointer to member, so a single table serves every variant: the actual id is read from that
    // variant's ControlIds.
    int ControlIds::*id;
    const char* text;
    DialogRect place;
    unsigned style = ControlStyle::kNone;
};

constexpr LowerAreaControl kLowerArea[] = {
    {ControlKind::Edit, &ControlIds::log, "", {99, 10, 300, 110}, ControlStyle::kMultiLine | ControlStyle::kReadOnly},
    {ControlKind::PushButton, &ControlIds::stop, "Stop", {39, 14, 50, 16}},
    {ControlKind::PushButton, &ControlIds::resume, "Resume", {39, 36, 50, 16}},
    {ControlKind::PushButton, &ControlIds::clear, "Clear", {39, 58, 50, 16}},
    {ControlKind::Static, &ControlIds::serverLabel, "SERVER", {402, 14, 46, 10}, ControlStyle::kCenterVertical},
    {ControlKind::Static, &ControlIds::portLabel, "PORT", {402, 34, 46, 10}, ControlStyle::kCenterVertical},
    {ControlKind::Edit, &ControlIds::address, "", {450, 12, 90, 14}},
    {ControlKind::Edit, &ControlIds::port, "", {450, 32, 50, 14}},
    {ControlKind::PushButton, &ControlIds::connect, "CONNECT", {450, 56, 90, 24}},
};

// A program without an id for a control leaves it unnamed.
int ControlIdOrStatic(int id)
{
    return id == 0 ? IDC_STATIC : id;
}

DialogControl InGroup(const DialogRect& group, const LowerAreaControl& control, const ControlIds& ids)
{
    // Adds the box's origin to the control's offset: with a box at (5, 200), Stop at (39, 14)
    // lands at (44, 214) in dialog units. In the id expression, control.id is evaluated first and
    // then applied to ids.
    const DialogRect& place = control.place;
    return {control.kind,
            ControlIdOrStatic(ids.*control.id),
            control.text,
            {group.x + place.x, group.y + place.y, place.cx, place.cy},
            control.style};
}

// The four fields of a dotted address, as an address control reads them:
// a missing or empty field is 0.
uint32_t AddressInHostOrder(const QString& text)
{
    QStringList fields = text.split('.');
    uint32_t address = 0;
    for (int i = 0; i < 4; ++i)
    {
        uint32_t field = i < fields.size() ? fields[i].trimmed().toUInt() : 0;
        address = (address << 8) | (field & 0xFF);
    }
    return address;
}

bool LiesInside(const QRect& outer, const QRect& inner)
{
    return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
}

} // namespace

CPanelEmulatorDlg::CPanelEmulatorDlg(const PanelVariant& variant, const QString& settingsFolder, QWidget* parent)
    : QDialog(parent), variant_(variant),
      settings_(QDir(settingsFolder).filePath(variant.settingsFileName).toStdString()),
      host_(this, {[this](const KeyTextRecord& r) { ApplyKeyText(r); },
                   [this](const KeyColourRecord& r) { ApplyKeyColour(r); },
                   [this](unsigned generation) { ShowConnected(generation); },
                   [this](unsigned generation)
                   {
                       ShowConnectionEnded(generation);
                   }}),
      client_(variant, log_, host_)
{
    // Members are initialised in the order the class declares them, not in the order listed above;
    // client_ is handed log_ and host_, so those belong before it.
    setWindowTitle(variant_.caption);
    setFont(QFont("MS Shell Dlg", 8));
    // This is the size with the lower area open; the fold further down takes its share off again.
    setFixedSize(DialogUnits::X(variant_.widthDu), DialogUnits::Y(variant_.heightDu));
    CreateKeys();
    CreateLowerArea();
    StyleControls();
    LoadSettings();
    setWindowIcon(EmulatorPictures::WindowIcon());
    // Has to see the unfolded layout with all controls in place, since it sorts them by geometry.
    // ShowLowerArea does nothing if the state already matches, so expanded_ must start as true for
    // the first fold to happen.
    CollectCollapsibleControls();
    ShowLowerArea(false);
    background_ = EmulatorPictures::Background();
    // The first word of the caption selects the logo.
    logo_ = CTBitmap(EmulatorPictures::Logo(QString(variant_.caption).section(' ', 0, 0)));
    connect(&logTimer_, &QTimer::timeout, this, &CPanelEmulatorDlg::RefreshLogView);
    logTimer_.start(kLogRefreshMs);
    // The window connects on its own at start. setChecked does not emit clicked, so the handler is
    // called directly, and it relies on the address and port that LoadSettings has filled in.
    connect_->setChecked(true);
    OnBnClickedConnect();
}

// The worker is stopped before anything it reports to goes away.
CPanelEmulatorDlg::~CPanelEmulatorDlg()
{
    client_.StopWorker();
    SaveSettings();
}

void CPanelEmulatorDlg::CreateKeys()
{
    // keys_ gets the same order as variant_.keys. The index captured for a click and the keyIndex
    // of incoming records both depend on that.
    for (size_t i = 0; i < variant_.keys.size(); ++i)
    {
        const KeyPlacement& place = variant_.keys[i];
        auto* key = new CImageBtn(place.firmwareKey, variant_.captionStyleFromLineOne, this);
        key->setObjectName(DialogControlFactory::ControlName(place.controlId));
        key->setGeometry(DialogUnits::ToPixels({place.x, place.y, variant_.keyWidthDu, variant_.keyHeightDu}));
        connect(key, &QPushButton::clicked, this, [this, i] { OnBnClickedKey(i); });
        connect(key, &CImageBtn::RightClickNotified, this, &CPanelEmulatorDlg::OnKeyRightClick);
        keys_.push_back(key);
    }
}

void CPanelEmulatorDlg::CreateLowerArea()
{
    const ControlIds& ids = variant_.ids;
    // Created ahead of the other lower controls, so that siblings made later are stacked above it.
    // The casts rely on the factory returning the widget class that belongs to the kind.
    groupBox_ = static_cast<QGroupBox*>(
        DialogControlFactory::Create({ControlKind::GroupBox, ids.groupBox, "", variant_.groupBox}, *this));
    for (const LowerAreaControl& control : kLowerArea)
        DialogControlFactory::Create(InGroup(variant_.groupBox, control, ids), *this);
    toggle_ = static_cast<QPushButton*>(
        DialogControlFactory::Create({ControlKind::PushButton, ids.toggle, "", variant_.toggle}, *this));
    logView_ = Find<QPlainTextEdit>(ids.log);
    address_ = Find<QLineEdit>(ids.address);
    portEdit_ = Find<QLineEdit>(ids.port);
    connect_ = Find<QPushButton>(ids.connect);
    logView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    logView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect_->setCheckable(true);
    toggle_->setCheckable(true);
    ConnectLowerArea();
}

void CPanelEmulatorDlg::ConnectLowerArea()
{
    const ControlIds& ids = variant_.ids;
    connect(Find<QPushButton>(ids.stop), &QPushButton::clicked, this, &CPanelEmulatorDlg::OnStop);
    connect(Find<QPushButton>(ids.resume), &QPushButton::clicked, this, &CPanelEmulatorDlg::OnResume);
    connect(Find<QPushButton>(ids.clear), &QPushButton::clicked, this, &CPanelEmulatorDlg::OnClear);
    // Bound to clicked rather than toggled, so the setChecked calls in this class change the
    // button without starting or closing a connection.
    connect(connect_, &QPushButton::clicked, this, &CPanelEmulatorDlg::OnBnClickedConnect);
    connect(toggle_, &QPushButton::clicked, this, &CPanelEmulatorDlg::OnBnClickedToggle);
}

// Shaded buttons, white (or unchanged) label texts on the background and
// the grey of the address and port fields.
void CPanelEmulatorDlg::StyleControls()
{
    const char* shading =
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, stop:1 #9a9a9a);"
        " border: 1px solid #303030; border-radius: 3px; font-family: Arial; font-weight: bold; font-size: 14px; }"
        "QPushButton:checked, QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #8a8a8a, stop:1 #e4e4e4); }";
    for (QPushButton* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // Panel keys paint themselves and are left out of the shading.
        if (dynamic_cast<CImageBtn*>(button) == nullptr)
            button->setStyleSheet(shading);
    }
    connect_->setIcon(EmulatorPictures::ConnectIcon());
    toggle_->setIcon(EmulatorPictures::ToggleIcon());
    if (variant_.toggleBackground != 0)
    {
        // Red is in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF. As 0
        // stands for no colour of its own, black cannot be requested.
        QColor colour(variant_.toggleBackground & 0xFF, (variant_.toggleBackground >> 8) & 0xFF,
                      (variant_.toggleBackground >> 16) & 0xFF);
        // Appended behind the shading, where the later plain rule wins; the more specific checked
        // and pressed rules still apply.
        toggle_->setStyleSheet(toggle_->styleSheet() + QString("QPushButton { background: %1; }").arg(colour.name()));
    }
    QString fieldStyle = QString("background-color: %1;").arg(kAddressBackground);
    address_->setStyleSheet(fieldStyle);
    portEdit_->setStyleSheet(fieldStyle);
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (variant_.labelsUseLabelFont)
        {
            QFont labelFont("Arial");
            labelFont.setPixelSize(14);
            labelFont.setWeight(QFont::DemiBold);
            label->setFont(labelFont);
            label->setStyleSheet("color: white;");
        }
    }
}

void CPanelEmulatorDlg::LoadSettings()
{
    settings_.Load();
    addressText_ = settings_.Address();
    portText_ = settings_.Port();
    address_->setText(FromWin1252(addressText_));
    portEdit_->setText(FromWin1252(portText_));
    // The port in use comes from the stored text, not from the edit field.
    port_ = CEmulatorSettings::PortNumber(portText_);
    // Connected after the fields are filled, so loading does not count as an edit.
    connect(address_, &QLineEdit::textChanged, this, &CPanelEmulatorDlg::OnAddressChanged);
    connect(portEdit_, &QLineEdit::textChanged, this, &CPanelEmulatorDlg::OnPortChanged);
}

void CPanelEmulatorDlg::SaveSettings()
{
    // Writes the kept texts rather than the fields, so a port typed in a variant that ignores port
    // edits is not saved.
    settings_.Save(addressText_, portText_);
}

// The group box's height less the toggle's is how far the lower area folds.
void CPanelEmulatorDlg::CollectCollapsibleControls()
{
    QRect group = groupBox_->geometry();
    // A box 120 pixels high with a toggle of 20 folds by 100 pixels.
    collapseDistance_ = group.height() - toggle_->geometry().height();
    collapseList_ = {toggle_, groupBox_};
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (child == toggle_ || child == groupBox_)
            continue;
        // Controls inside the box are hidden when folding, and those entirely below it move. The
        // rest, such as controls above the box, are in neither list and stay where they are.
        if (LiesInside(group, child->geometry()))
            collapseList_.push_back(child);
        else if (child->geometry().top() > group.bottom())
            moveList_.push_back(child);
    }
}

void CPanelEmulatorDlg::ShowLowerArea(bool expand)
{
    if (expanded_ == expand)
        return;
    expanded_ = expand;
    for (QWidget* child : collapseList_)
    {
        // The toggle stays visible, as it is the way to open the area again.
        if (child != toggle_)
            child->setVisible(expand);
    }
    // Moved controls and window height change by the same amount, so opening exactly undoes
    // folding.
    int shift = expand ? collapseDistance_ : -collapseDistance_;
    for (QWidget* child : moveList_)
        child->move(child->x(), child->y() + shift);
    setFixedSize(width(), height() + shift);
    update();
}

void CPanelEmulatorDlg::OnBnClickedToggle()
{
    ShowLowerArea(toggle_->isChecked());
}

void CPanelEmulatorDlg::OnBnClickedKey(size_t index)
{
    // Sends the variant's number with message type 1. A right click instead sends the key's
    // current number, which text records can change, with type 20.
    client_.SendKeyEvent(variant_.keys[index].firmwareKey, 1);
}

void CPanelEmulatorDlg::OnKeyRightClick(int keyNumber, int messageType)
{
    client_.SendKeyEvent(keyNumber, messageType);
}

void CPanelEmulatorDlg::OnBnClickedConnect()
{
    // A checkable button has already switched when clicked arrives, so unchecked here means the
    // user wants to disconnect.
    if (!connect_->isChecked())
    {
        Disconnect();
        return;
    }
    if (client_.HasSocket())
    {
        log_.Append("Socket already in use!");
        return;
    }
    // A nonzero result from Start is recorded as a connection that has already ended. The address
    // goes out in network byte order, and port_ is used instead of the port field's text.
    connectionEnded_ = client_.Start(htonl(AddressInHostOrder(address_->text())), port_) != 0;
}

void CPanelEmulatorDlg::Disconnect()
{
    // Without a socket nothing but the log changes, and the title stays as it is.
    if (!client_.HasSocket())
    {
        log_.Append("No Socket open!");
        return;
    }
    connect_->setChecked(false);
    client_.CloseSockets();
    setWindowTitle(variant_.caption);
    client_.ClearConnected();
}

void CPanelEmulatorDlg::OnStop()
{
    if (variant_.logButtonsWork)
        logPaused_ = true;
}

void CPanelEmulatorDlg::OnResume()
{
    if (variant_.logButtonsWork)
        logPaused_ = false;
}

void CPanelEmulatorDlg::OnClear()
{
    // Empties the view alone; lines still waiting in log_ appear at the next refresh unless the
    // log is paused.
    if (variant_.logButtonsWork)
        logView_->clear();
}

void CPanelEmulatorDlg::OnAddressChanged()
{
    addressText_ = ToWin1252(address_->text());
}

void CPanelEmulatorDlg::OnPortChanged()
{
    // In such a variant the field can be edited, but the loaded port stays in use.
    if (!variant_.portEditTakesEffect)
        return;
    portText_ = ToWin1252(portEdit_->text());
    port_ = CEmulatorSettings::PortNumber(portText_);
}

// Lines logged while the log is paused are dropped, not kept for later.
void CPanelEmulatorDlg::RefreshLogView()
{
    // Taken before the pause is checked, so the buffer is emptied on each tick and does not grow
    // while the log is paused.
    std::string pending = log_.Take();
    if (logPaused_ || pending.empty())
        return;
    QString text = FromWin1252(pending);
    text.remove('\r');
    // Inserting at the end adds no line break of its own, so text that stops in mid-line is
    // continued by the next batch. Setting the cursor afterwards drops a selection made in the
    // view.
    QTextCursor cursor = logView_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    logView_->setTextCursor(cursor);
    logView_->ensureCursorVisible();
}

QString CPanelEmulatorDlg::LogViewText() const
{
    return logView_->toPlainText();
}

void CPanelEmulatorDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Stretched to the current window size, so folding the lower area squeezes the picture.
    painter.drawImage(rect(), background_);
    // Centred, with a twentieth of its height above the window's top edge: a logo 100 pixels high
    // starts at y = -5.
    logo_.DrawTransparent(painter, width() / 2 - logo_.Width() / 2, -(logo_.Height() / 20));
}

void CPanelEmulatorDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* about = menu.addAction(variant_.aboutMenuText);
    // exec returns null when the menu is dismissed, which does not equal the action, so no dialog
    // opens.
    if (menu.exec(event->globalPos()) == about)
        CAboutDlg(variant_, this).exec();
}

void CPanelEmulatorDlg::ApplyKeyText(const KeyTextRecord& record)
{
    // The index is not checked here: it must lie between 0 and the number of keys less one, which
    // rests on the table that maps key numbers to indexes.
    keys_[size_t(record.keyIndex)]->ApplyText(record);
    ++keyTextsApplied_;
}

void CPanelEmulatorDlg::ApplyKeyColour(const KeyColourRecord& record)
{
    keys_[size_t(record.keyIndex)]->ApplyColour(record);
}

// News of a connection that the window has already left is ignored.
void CPanelEmulatorDlg::ShowConnected(unsigned generation)
{
    if (generation == client_.Generation())
        setWindowTitle(QString(variant_.caption) + kConnectedSuffix);
}

bool CPanelEmulatorDlg::ShowsConnected() const
{
    // The title is the only place this state is read from, so code that sets the title also
    // changes the answer here.
    return windowTitle().endsWith(kConnectedSuffix);
}

QString CPanelEmulatorDlg::ServerText() const
{
    // Combines the address as typed with the port in use, which can differ from the port field.
    return address_->text() + ":" + QString::number(port_);
}

// A connection that was refused or dropped no longer reads "Connected".
void CPanelEmulatorDlg::ShowConnectionEnded(unsigned generation)
{
    if (generation != client_.Generation())
        return;
    connectionEnded_ = true;
    setWindowTitle(variant_.caption);
    // In other variants the button stays down, so the next click unchecks it and goes to
    // Disconnect instead of connecting again.
    if (variant_.uncheckConnectWhenConnectionEnds)
        connect_->setChecked(false);
}
