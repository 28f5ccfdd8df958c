#pragma once

#include <QObject>

class QDialog;
class QSocketNotifier;

// Turns SIGTERM and SIGINT into a close of the dialog through its normal
// exit path (the request to close that another program sends). Made before
// the dialog, so that a request that comes while the dialog starts is kept
// and carried out once its event loop runs.
class CSignalCloser : public QObject
{
    Q_OBJECT
public:
    CSignalCloser();
    ~CSignalCloser() override;

    void CloseOnSignal(QDialog* dialog) { dialog_ = dialog; }

private:
    void OnSignal();

    QDialog* dialog_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
};
