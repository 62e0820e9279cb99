#pragma once
// The controls of the three tabs, made in the order Tab moves through them.
class QWidget;

inline constexpr const char* DefaultArchiveName = "VNX10Bkup.zip";

void BuildBackupPage(QWidget* page);
void BuildRestorePage(QWidget* page);
void BuildDefaultsPage(QWidget* page);

// The design width of the queue count's box.
inline constexpr int QueueCountWidth = 30;

// The three buttons every tab ends with share a row and a font.
inline constexpr int ButtonRowY = 318;
