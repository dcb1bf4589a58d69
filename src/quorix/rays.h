// The ray tables of the engine's board: for direction d = 1 to 4, entry [d][0] is the step and
// entry [d][s] the number of steps from square s to the edge. Diagonal steps in direction order
// +9, -7, -9, +7; straight steps +8, +1, -8, -1. Constant, computed at compile time and shared
// by every engine instance.
#pragma once

namespace corvane::quorix {

struct RayTable {
    int rays[5][65];
};

constexpr RayTable makeRayTable(bool diagonal)
{
    RayTable t {};
    constexpr int diagonalSteps[5] = { 0, 9, -7, -9, 7 };
    constexpr int straightSteps[5] = { 0, 8, 1, -8, -1 };
    for (int d = 1; d <= 4; ++d)
        t.rays[d][0] = diagonal ? diagonalSteps[d] : straightSteps[d];
    for (int s = 1; s <= 64; ++s) {
        const int r = (s - 1) / 8, c = (s - 1) % 8;
        auto least = [](int a, int b) { return a < b ? a : b; };
        if (diagonal) {
            t.rays[1][s] = least(7 - r, 7 - c);
            t.rays[2][s] = least(r, 7 - c);
            t.rays[3][s] = least(r, c);
            t.rays[4][s] = least(7 - r, c);
        } else {
            t.rays[1][s] = 7 - r;
            t.rays[2][s] = 7 - c;
            t.rays[3][s] = r;
            t.rays[4][s] = c;
        }
    }
    return t;
}

inline constexpr RayTable kDiagonalRayTable = makeRayTable(true);
inline constexpr RayTable kStraightRayTable = makeRayTable(false);
inline constexpr const int (&diagonalRays)[5][65] = kDiagonalRayTable.rays;
inline constexpr const int (&straightRays)[5][65] = kStraightRayTable.rays;

} // namespace corvane::quorix
