#include "CZeb2Editor.h"

namespace
{
using Run = ZebKeyLayout::Run;
constexpr auto kGrey = ZebKeyLayout::kGrey;
constexpr auto kWhite = ZebKeyLayout::kWhite;
constexpr auto kSilver = ZebKeyLayout::kSilver;
constexpr auto kBlue = ZebKeyLayout::kBlue;

// Key numbers run from 0 to 40 without a gap; free keys are single runs.
constexpr Run kLayout[] = {
    {-1, 1, -1, -1, kGrey},  {0, 1, 13, -1, kGrey},   {1, 1, 8, 11, kBlue},      {2, 1, 15, 0, kGrey},
    {3, 1, 15, 2, kGrey},    {4, 1, 8, 14, kGrey},    {5, 1, 8, 9, kSilver},     {6, 1, -1, -1, kWhite},
    {7, 5, 6, 1, kGrey},     {12, 3, 6, 10, kGrey},   {15, 2, 6, 16, kGrey},     {17, 1, -1, -1, kWhite},
    {18, 1, -1, -1, kWhite}, {19, 5, 1, 0, kWhite},   {24, 1, 15, 1, kGrey, 22}, {25, 1, 15, 3, kGrey, 23},
    {26, 1, 8, 0, kSilver},  {27, 1, 8, 10, kSilver}, {28, 1, -1, -1, kWhite},   {29, 4, 6, 6, kGrey},
    {33, 1, 6, 0, kGrey},    {34, 3, 6, 13, kGrey},   {37, 2, 6, 18, kGrey},     {39, 1, -1, -1, kWhite},
    {40, 1, 11, 0, kBlue},
};

constexpr CZeb1Editor::PanelKind kZeb2{"ZEB-2", "ZEB - 2", 37, kLayout, false};
} // namespace

CZeb2Editor::CZeb2Editor() : CZeb1Editor(kZeb2) {}
