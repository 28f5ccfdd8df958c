#pragma once

#include "CBinNameEditor.h"

#include <array>

// Creates and deletes the source bins of the model.
class CBinSrcNameEditor : public CBinNameEditor
{
public:
    static constexpr int kResourceId = 590;

    explicit CBinSrcNameEditor(CJR4Editor& model, QWidget* parent = nullptr);

private:
    // Sort directions of the columns, kept for the program's run.
    static std::array<bool, kMaxColumns> sortDescending_;
};
