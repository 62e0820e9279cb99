#include "utility_main.h"

int main(int argc, char** argv) { return BackupUtilityMain(argc, argv); }
