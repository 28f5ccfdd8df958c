#pragma once

#include "CEmulatorSettings.h"
#include "CFrontPanelClient.h"
#include "CPendingLog.h"
#include "CTBitmap.h"
#include "DialogControlFactory.h"
#include "CQueuedClientHost.h"
#include "PanelVariant.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <vector>

class CImageBtn;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The main dialog shared by the three emulator programs: the panel's keys,
// the collapsible lower area with the log view and the connection controls,
// and the front-panel client that feeds the keys. The program's variant
// supplies everything that differs between the panels. The settings file is
// read from the given folder when the dialog starts and written back when it
// goes away; the dialog connects at once.
class CPanelEmulatorDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kLogRefreshMs = 1000;

    CPanelEmulatorDlg(const PanelVariant& variant, const QString& settingsFolder, QWidget* parent = nullptr);
    ~CPanelEmulatorDlg() override;

    const PanelVariant& Variant() const { return variant_; }
    CImageBtn* Key(size_t index) const { return keys_[index]; }
    size_t KeyCount() const { return keys_.size(); }
    CPendingLog& Log() { return log_; }
    bool IsConnected() const { return client_.IsConnected(); }
    // What the window shows of its connection: the title says "Connected",
    // or the connection was refused or has ended.
    bool ShowsConnected() const;
    bool ConnectionEnded() const { return connectionEnded_; }
    // How many key texts the window has applied since it started.
    unsigned KeyTextsApplied() const { return keyTextsApplied_; }
    // "address:port" that the window connects to.
    QString ServerText() const;
    bool IsExpanded() const { return expanded_; }
    QString LogViewText() const;

    // The once-a-second move of pending log lines into the log view.
    void RefreshLogView();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window menu's about item; this platform's windows have no system menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateKeys();
    void CreateLowerArea();
    void ConnectLowerArea();
    template <class Control>
    Control* Find(int id) const
    {
        return findChild<Control*>(DialogControlFactory::ControlName(id), Qt::FindDirectChildrenOnly);
    }
    void StyleControls();
    void LoadSettings();
    void SaveSettings();
    void CollectCollapsibleControls();
    void ShowLowerArea(bool expand);

    void OnBnClickedKey(size_t index);
    void OnKeyRightClick(int keyNumber, int messageType);
    void OnBnClickedConnect();
    void Disconnect();
    void OnBnClickedToggle();
    void OnStop();
    void OnResume();
    void OnClear();
    void OnAddressChanged();
    void OnPortChanged();

    void ApplyKeyText(const KeyTextRecord& record);
    void ApplyKeyColour(const KeyColourRecord& record);
    void ShowConnected(unsigned generation);
    void ShowConnectionEnded(unsigned generation);

    const PanelVariant& variant_;
    CEmulatorSettings settings_;
    std::string addressText_;
    std::string portText_;
    uint16_t port_ = 0;
    bool logPaused_ = false;
    bool connectionEnded_ = false;
    unsigned keyTextsApplied_ = 0;

    std::vector<CImageBtn*> keys_;
    QGroupBox* groupBox_ = nullptr;
    QPlainTextEdit* logView_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* portEdit_ = nullptr;
    QPushButton* connect_ = nullptr;
    QPushButton* toggle_ = nullptr;
    std::vector<QWidget*> collapseList_;
    std::vector<QWidget*> moveList_;
    int collapseDistance_ = 0;
    bool expanded_ = true;

    QImage background_;
    CTBitmap logo_;
    QTimer logTimer_;
    CPendingLog log_;
    CQueuedClientHost host_;
    CFrontPanelClient client_;
};
