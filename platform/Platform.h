#pragma once

// Everything that differs between Windows and other systems.

#include <ctime>
#include <string>

/// `time` in the local time zone, as "2026-12-26 08:05:09"; empty if it cannot be converted.
std::string formatLocalTime(std::time_t time);

/// A station path as this system's file calls need it. Station paths are Windows paths, so on
/// Windows it is unchanged; elsewhere every run of backslashes becomes one slash.
std::string nativePath(const std::string& path);

/// Appends `text` and a line end to `file`, in one piece even when other threads or processes
/// append at the same time. Creates the file, but not its folder. False if that fails.
bool appendLine(const std::string& file, const std::string& text);
