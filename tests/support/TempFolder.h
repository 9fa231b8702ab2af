#pragma once

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

/// A fresh folder that is the working folder while it lives, and is then removed.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

private:
    boost::filesystem::path previous;
    boost::filesystem::path folder;
};

using Paths = std::vector<std::string>;

/// Every file and every empty folder under `folder`: relative to it, with slashes, and sorted.
/// A folder ends in a slash.
Paths filesUnder(const std::string& folder);

/// The bytes of a file; none if it is missing.
std::string readFile(const std::string& path);

/// Creates a file with these bytes, and the folders above it.
void writeFile(const std::string& path, const std::string& bytes = "");
