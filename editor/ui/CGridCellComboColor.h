#pragma once

#include "CGridCellCombo.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// A colour of the QJ colour tables with its display name.
struct SColorAndName
{
    uint32_t colour = 0;
    std::string name; // at most 32 characters
};

// A colour drop-down cell: edited in a combo of colour swatches with names.
class CGridCellComboColor : public CGridCellCombo
{
public:
    static constexpr const char* kClassName = "CGridCellComboColor";

    const char* ClassName() const override { return kClassName; }

    bool Edit(int row, int col, const QRect& rect, QPoint point, int controlId, unsigned firstChar) override;

    void SetOptions(const std::list<SColorAndName>& options);
    const std::vector<uint32_t>& GetColours() const { return colours_; }

private:
    std::vector<uint32_t> colours_;
};
