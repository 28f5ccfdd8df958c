#pragma once

#include "CDialog.h"

#include <string>

struct PreDefinedArgs;
class QTreeWidget;

// "Pre-defined controllers": adds, edits and deletes the pre-defined
// controllers of the caller's record. A name handed in is offered for
// adding as soon as the dialog opens.
class CPreDefined : public CDialog
{
public:
    static constexpr int kResourceId = 503;
    static constexpr int kTree = 1302;
    static constexpr int kAdd = 1300;
    static constexpr int kEdit = 1298;
    static constexpr int kDelete = 1299;

    explicit CPreDefined(PreDefinedArgs& args, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;

private:
    void FillTree();
    void AddEntry(const std::string& name);
    void OnEdit();
    void OnDelete();

    PreDefinedArgs& args_;
    QTreeWidget* tree_;
};
