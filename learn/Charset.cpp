/*
 * Converts zero-terminated text through Boost.Locale, which throws where the system has no gb2312.
 */
#include "Charset.h"

#include <boost/locale/encoding.hpp>

namespace conv = boost::locale::conv;

std::string utf8ToGb2312(const char* text) {
    return conv::from_utf(text, "gb2312", conv::skip);
}

std::string gb2312ToUtf8(const char* text) {
    return conv::to_utf<char>(text, "gb2312", conv::skip);
}
