#pragma once

#include "CBinNameEditor.h"

#include <array>

// Creates and deletes the destination bins of the model.
class CBinDestNameEditor : public CBinNameEditor
{
public:
    static constexpr int kResourceId = 593;

    explicit CBinDestNameEditor(CJR4Editor& model, QWidget* parent = nullptr);

private:
    // Sort directions of the columns, kept for the program's run.
    static std::array<bool, kMaxColumns> sortDescending_;
};
