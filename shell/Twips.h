#pragma once

#include <cmath>
#include <QRect>

// Design geometry is in twips; at 96 dots per inch fifteen make a pixel.
constexpr int twipsToPixels(int twips)
{
    return static_cast<int>(twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30));
}

inline QRect twips(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}
