#pragma once

#include <QObject>

class QDialog;
class QSocketNotifier;

// Turns SIGTERM and SIGINT into a close of the dialog through its normal
// exit path (the request to close that another program sends).
class CSignalCloser : public QObject {
    Q_OBJECT
public:
    explicit CSignalCloser(QDialog* dialog);
    ~CSignalCloser() override;

private:
    void OnSignal();

    QDialog* dialog_;
    QSocketNotifier* notifier_ = nullptr;
};
