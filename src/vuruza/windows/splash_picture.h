#pragma once
// The picture behind the splash and About window: a baseline JPEG of 473 x 361
// pixels carried in the program (resources/splash.jpg, drawn once by
// vuruza_draw_splash), decoded from memory with libjpeg.
#include <QByteArray>
#include <QImage>

QImage SplashPicture();

// A JPEG's bytes as an RGB image; a null image when libjpeg cannot read them.
QImage DecodeJpeg(const QByteArray& bytes);
