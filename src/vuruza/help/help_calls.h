#pragma once
// The main program's ways into its help book Rodada.dar, which lies in the
// program folder and is opened by its bare name from there.
#include <string>

inline constexpr const char* kHelpBook = "Rodada.dar";
// The page the book opens on when no topic is asked for.
inline constexpr const char* kHelpWelcomeTopic = "Welcome.htm";

// The program folder becomes the current folder again, then the topic shows.
// True when the book holds the page.
bool OpenHelpTopic(const std::string& topic);
// Help > Contents.
bool OpenHelpContents();
// The topic of a tab of the main window (F1); other numbers give the welcome page.
std::string TabHelpTopic(int tab);
// The topic of a Help menu command 116-121; "" for other ids.
std::string MenuHelpTopic(int commandId);
