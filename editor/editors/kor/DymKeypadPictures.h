#pragma once

// The four keypad-layout pictures of the DYM face, drawn in code and
// registered under their resource ids when missing: the telephone layout
// (1-2-3 on top) and the calculator layout (7-8-9 on top), each on a red
// frame when chosen and greyed when not.
namespace DymKeypadPictures
{
constexpr int kTele = 338;
constexpr int kCalc = 339;
constexpr int kTeleGrey = 340;
constexpr int kCalcGrey = 341;
constexpr int kSize = 49;

void Register();
} // namespace DymKeypadPictures
