#pragma once
// The window is laid out in design units for a 574 x 431 client area: x values
// and widths are multiplied by ScaleX, y values and heights by ScaleY, each
// rounded to the nearest whole pixel (halves away from zero).
#include <QRect>

QRect Scaled(int x, int y, int width, int height);
int ScaledWidth(int width);
