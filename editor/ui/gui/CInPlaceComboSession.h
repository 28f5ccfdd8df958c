#pragma once

#include "CGridCtrl.h"
#include "IGridView.h"

#include <QObject>

class QComboBox;

// The edit of one drop-down cell, shared by the plain and the colour combo:
// fills the combo, follows its keys and focus, and tells the grid the
// chosen text when the edit ends.
class CInPlaceComboSession : public QObject
{
public:
    static constexpr int kMaxDropWidth = 200;
    static constexpr int kVisibleLines = 4;

    CInPlaceComboSession(QComboBox& combo, CGridCtrl& grid, const InPlaceEditRequest& request);

    void Start(unsigned firstChar);
    void EndEdit();
    void Abandon() { ended_ = true; }
    int GetCorrectDropWidth() const;
    bool HasEditField() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(const class QKeyEvent& event);
    static bool IsEscape(const QEvent& event);
    bool FocusLeftCombo() const;
    void Leave(unsigned key);

    QComboBox& combo_;
    CGridCtrl& grid_;
    int row_;
    int col_;
    std::string initialText_;
    // The open list, once the edit has started.
    QObject* list_ = nullptr;
    unsigned lastKey_ = 0;
    bool ended_ = false;
};
