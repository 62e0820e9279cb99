#pragma once
// A one-pixel box around a widget's area that shows at every screen scale.
// At a scale such as 1.25 a widget's edges fall between device pixels; a frame
// drawn by rounding the edge in logical units can land on a pixel row the
// widget does not show (or under the child that covers its inside), and that
// side of the box is lost. Here the box goes on the outermost device pixels
// the widget shows.
#include <QColor>
#include <QRect>

class QPainter;

// Draws with `painter` (on a widget or any paint device, at any scale and
// offset) a box of one device pixel in `colour` just inside `area`.
void DrawBoxOnWholePixels(QPainter& painter, const QRect& area, const QColor& colour);
