#pragma once
// What the window toolkit lacks for a few of the program's windows: a window
// shaped by its picture; windows kept on top, or that can't be moved.
#include <QImage>
#include <QWidget>

// The picture's pixel (0, 0) colour is see-through: the window takes the shape of
// the rest and shows the picture, tiled, as its background. 1; 0 for a null
// window or picture.
int WinExtSetWindowSkin(QWidget* window, const QImage& picture);
// Each returns 1, or 0 for a null window; flag nonzero turns the feature on.
int WinExtSetTopmost(QWidget* window, int flag);
int WinExtMovable(QWidget* window, int flag);
