#pragma once

// Both conversions leave out what they cannot convert.

#include <string>

std::string utf8ToGb2312(const char* text);
std::string gb2312ToUtf8(const char* text);
