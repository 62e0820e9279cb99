#pragma once
// The picture behind the splash and About window: 473 x 361, black, with the
// product's name in gold and white and a light band for the web line at the top.
#include <QImage>

QImage SplashPicture();
