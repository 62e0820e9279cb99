#pragma once
// A read-only field that shows a lead word and a path, such as the main
// window's "Filename:  /home/.../loan.vnx": the path is shortened in its
// middle to fit the field as it is sized, the lead never.
#include <QString>

class QLineEdit;

void ShowPathInField(QLineEdit* field, const QString& lead, const QString& path);
// The lead and the whole path while the field shows them, else its text.
QString PathFieldText(const QLineEdit* field);
