#pragma once
// The converter's help topic, which its windows open with F1.

// Makes the program folder the current directory again, where the help book
// is found by its bare name, and opens the topic.
void OpenConverterHelp();
