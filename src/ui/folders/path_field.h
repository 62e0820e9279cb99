#pragma once
// A read-only field that shows a lead word and a path, such as the main
// window's "Filename:  /home/.../loan.vnx": the path is shortened in its
// middle to fit the field as it is sized (ShortenedPath), the lead never.
#include <QString>

class QFontMetrics;
class QLineEdit;

// `path` as it shows in `width` pixels: whole when it fits, else with its
// folder part shortened in its middle ("/home/…/Kunden/loan.vnx"), so that the
// file's name shows whole; a name too long for the width itself shows its end
// after "…".
QString ShortenedPath(const QFontMetrics& metrics, const QString& path, int width);

void ShowPathInField(QLineEdit* field, const QString& lead, const QString& path);
// The lead and the whole path while the field shows them, else its text.
QString PathFieldText(const QLineEdit* field);
