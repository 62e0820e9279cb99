#pragma once
// The report preview's toolbar pictures: a strip of seven 16 x 16 pictures on a
// transparent ground (the transparency is the strip's mask) kept in the
// program, numbered from 1. The toolbar shows 3 Save, 4 Print, 5 Preview,
// 6 Close and 7 Font.
#include <QIcon>
#include <QImage>

// The whole strip, 112 x 16.
QImage PreviewButtonStrip();
// Picture 1 to 7 of the strip; an empty icon for any other number.
QIcon PreviewButtonPicture(int picture);
