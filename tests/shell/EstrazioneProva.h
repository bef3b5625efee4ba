#pragma once
// The draw of 22/08/2026 the tests of entering and pasting a draw know.

namespace karvel::test
{

// Wheel by wheel, five numbers.
inline constexpr int kNumeri[11][5] = {
    {12, 45, 67, 3, 88}, {7, 21, 34, 56, 90},  {1, 19, 28, 77, 83},  {5, 14, 41, 62, 70},
    {9, 33, 48, 51, 86}, {2, 26, 39, 65, 74},  {11, 17, 44, 59, 81}, {8, 23, 36, 68, 79},
    {4, 30, 47, 53, 89}, {15, 24, 38, 60, 72}, {6, 18, 42, 57, 85},
};

// The k-th number of the draw (1..55), wheel after wheel.
inline int numero(int k)
{
    return kNumeri[(k - 1) / 5][(k - 1) % 5];
}

} // namespace karvel::test
