#pragma once
// What the program leaves behind when it ends: nothing but the user's files.
#include <string>
#include <vector>

// The temporary files of the reports, coupons and header editor, in the order
// they are removed.
std::vector<std::string> TemporaryFiles(const std::string& programFolder);
// Removes each that exists; one that cannot be removed stays, and so does a
// report no viewer showed, which the user was told to open by hand.
void DeleteTemporaryFiles(const std::string& programFolder);
