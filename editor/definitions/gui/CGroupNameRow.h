#pragma once

#include "DialogUnits.h"

#include <QObject>

#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

// One name row of the group-name fields: a group combo, the extension, the
// extension size and its up-down, for names of the row's width. It keeps
// the extension within the size and the width and refuses sizes that the
// extension or the group would not fit.
class CGroupNameRow : public QObject
{
public:
    struct Ids
    {
        int group;
        int extension;
        int size;
        int upDown;
    };

    // The controls with the ids must exist in the dialog; the up-down is
    // created here at the rectangle.
    CGroupNameRow(QWidget& dialog, const Ids& ids, int width, const DialogRect& upDownRect);

    int Width() const { return width_; }
    std::string Group() const;
    std::string Extension() const;
    // The size field's value; -1 when it is empty.
    int Size() const;
    void SetGroup(const std::string& group);
    void SetExtension(const std::string& extension);
    void SetSize(int size);
    void ClearSize();
    void EnableSize(bool enabled);
    void SetUpDownRange(int maximum, int position);

    QComboBox& GroupCombo() const { return *group_; }
    QLineEdit& ExtensionEdit() const { return *extension_; }
    QLineEdit& SizeEdit() const { return *size_; }
    QSpinBox& UpDown() const { return *upDown_; }

    // Runs after the extension or the size changed.
    std::function<void()> onChanged;

private:
    void OnExtensionEdited();
    void OnSizeEdited();
    void OnUpDown(int position);

    QComboBox* group_;
    QLineEdit* extension_;
    QLineEdit* size_;
    QSpinBox* upDown_;
    int width_;
    int position_ = 0;
};
