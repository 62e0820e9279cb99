#pragma once
// What the window toolkit lacks for a few of the program's windows: toolbars
// with image strips of any size for the normal, hot and disabled look, captions,
// tool tips and controls on them; a window shaped by its picture; windows kept
// on top, with the narrow tool caption, or that can't be resized or moved.
#include <QImage>
#include <QWidget>

#include <string>

class QToolBar;

// Kinds of image strip.
constexpr int ToolbarImagesNormal = 0x430;
constexpr int ToolbarImagesHot = 0x434;
constexpr int ToolbarImagesDisabled = 0x436;
constexpr int StandardImage = static_cast<int>(0x80000000u);
// Button style bit: the button stays pressed until pressed again.
constexpr int ToolbarButtonCheck = 0x02;

int WinExtInit();
// Destroys every toolbar still there.
int WinExtEnd();
// A toolbar along the top of parent, made the current one: every call below
// except WinExtToolbarRefresh acts on the current toolbar. nullptr without a parent.
QToolBar* WinExtCreateToolbar(int key, QWidget* parent, int imageWidth, int imageHeight, int style);
// Cuts the strip into images of the toolbar's image size. The mask is black where
// the strip shows and white where it is see-through; a null mask shows everything.
// 0 without a toolbar, for an empty strip, or when a hot or disabled strip holds
// a different number of images than the normal one (the earlier strip stays).
int WinExtToolbarImages(const QImage& bitmap, const QImage& mask, int kind);
// imageNumber counts from 1; -2 is a button without image; StandardImage | n one
// of the toolkit's images (n: 0 cut, 1 copy, 2 paste, 3 undo, 4 redo, 5 delete,
// 6 new, 7 open, 8 save, 9 print preview, 10 properties, 11 help, 12 find,
// 13 replace, 14 print) on 16 or 24 pixel toolbars. Clicking it fires the
// command id as a menu command of the toolbar's window. 0 without a toolbar or
// for an image number the strips don't hold.
int WinExtToolbarButton(int commandId, int imageNumber, int style);
int WinExtToolbarSeparator();
// These three give 0 without a toolbar, for id 0 or for a command id without button.
int WinExtToolbarButtonText(int commandId, const std::string& text);
int WinExtToolbarToolTip(int commandId, const std::string& text);
int WinExtToolbarButtonWidth(int commandId, int width);
// Places the control on the current toolbar at (x, y), its size unchanged.
int WinExtToolbarAddControl(QWidget* control, int x, int y);
int WinExtToolbarHeight();
// Fits the toolbar of that key to its window's width again.
void WinExtToolbarRefresh(int key);

// The picture's pixel (0, 0) colour is see-through: the window takes the shape of
// the rest and shows the picture, tiled, as its background. Returns 1 + the
// window's place among the shaped windows; 0 for a null window or picture.
int WinExtSetWindowSkin(QWidget* window, const QImage& picture);
void WinExtSkinEnd();
// Each returns 1, or 0 for a null window; flag nonzero turns the feature on.
int WinExtSetTopmost(QWidget* window, int flag);
int WinExtToolWindow(QWidget* window, int flag);
int WinExtSizeable(QWidget* window, int flag);
int WinExtMovable(QWidget* window, int flag);
