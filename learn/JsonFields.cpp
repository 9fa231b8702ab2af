/*
 * Holds the parts of the two field visitors that the header leaves out: colour modes as text,
 * sizes as arrays, registration keys as lists of objects, and integers with a range check. A
 * visitor only refers to its JSON object, which must outlive it.
 */
#include "JsonFields.h"

#include <cmath>
#include <stdexcept>

namespace {

using nlohmann::json;

constexpr std::pair<ColorMode, const char*> colorModeTexts[] = {
    {ColorMode::RedGreen, "RED_GREEN"},
    {ColorMode::C3GrayBias, "C3_GRAY_BIAS"},
    {ColorMode::C1GrayBias, "C1_GRAY_BIAS"},
};

/// Not std::toupper, which follows the host's locale.
std::string asciiUpperCase(std::string text) {
    for (char& character : text) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    return text;
}

// One list of keys serves both directions: a FieldWriter fills the JSON object from `key`, a
// FieldReader fills `key`.
template <class Fields, class Key>
void registrationKeyFields(const Fields& object, Key& key) {
    object.field("id", key.id);
    object.field("refPoint", key.refPoint);
    object.field("onlinePoint", key.onlinePoint);
}

} // namespace

void FieldWriter::field(const char* key, ColorMode mode) const {
    for (const auto& [known_mode, text] : colorModeTexts) {
        if (mode == known_mode) {
            js[key] = text;
        }
    }
}

json FieldWriter::toJson(const cv::Size& size) {
    return json::array({size.width, size.height});
}

json FieldWriter::toJson(const std::vector<RegistrationKey>& keys) {
    json list; // Stays null without keys, as in the documents that stations already hold.
    for (const RegistrationKey& key : keys) {
        json object;
        registrationKeyFields(FieldWriter(object), key);
        list.push_back(std::move(object));
    }
    return list;
}

void FieldReader::field(const char* key, std::vector<RegistrationKey>& keys) const {
    keys.clear();
    for (const json& element : js.at(key)) {
        RegistrationKey registration_key;
        registrationKeyFields(FieldReader(element), registration_key);
        keys.push_back(registration_key);
    }
}

void FieldReader::read(const json& value, int& number) {
    // Converting a double beyond int32 to int is undefined, so the range is tested first. The
    // fraction goes before the test: 2147483647.5 passes as 2147483647, while 2147483648 throws.
    if (value.is_number()) {
        const double whole = std::trunc(value.get<double>());
        if (!(whole >= INT32_MIN && whole <= INT32_MAX)) {
            throw std::range_error("number beyond int32");
        }
    }
    // A boolean also gets this far and gives 1 or 0; other types throw type_error.
    number = value.get<int>();
}

void FieldReader::read(const json& value, LearnRecordState& state) {
    int number = 0;
    read(value, number);
    state = LearnRecordState{number};
}

// ASCII case does not matter, so "red_green" gives RedGreen. An unknown text leaves `mode` as it
// was.
void FieldReader::read(const json& value, ColorMode& mode) {
    const std::string color_mode = asciiUpperCase(value.get<std::string>());
    for (const auto& [known_mode, text] : colorModeTexts) {
        if (color_mode == text) {
            mode = known_mode;
        }
    }
}

void FieldReader::read(const json& value, cv::Size& size) {
    read(value.at(0), size.width);
    read(value.at(1), size.height);
}
