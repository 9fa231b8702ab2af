#pragma once

// Two visitors over a document's list of keys: one writes the fields, the other reads them.

#include "LearnStageTwoInfo.h"

#include <nlohmann/json.hpp>

/// Sets keys of one JSON object.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::json& object) : js(object) {}

    FieldWriter object(const char* key) const { return FieldWriter(js[key]); }

    template <class T>
    void field(const char* key, const T& value) const {
        js[key] = toJson(value);
    }

    /// A mode that has no text gets no key.
    void field(const char* key, ColorMode mode) const;

private:
    template <class T>
    static nlohmann::json toJson(const cv::Point_<T>& point) {
        return nlohmann::json::array({point.x, point.y});
    }

    template <int rows, int columns>
    static nlohmann::json toJson(const cv::Matx<double, rows, columns>& matrix) {
        return matrix.val;
    }

    template <class T, class = std::enable_if_t<std::is_scalar_v<T>>>
    static nlohmann::json toJson(T value) {
        return value;
    }

    static nlohmann::json toJson(const cv::Size& size);
    static nlohmann::json toJson(const std::vector<RegistrationKey>& keys);

    nlohmann::json& js;
};

/// Reads keys of one JSON object. What does not fit its field throws the JSON library's type_error
/// or out_of_range, or std::range_error for a number beyond int32.
class FieldReader {
public:
    explicit FieldReader(const nlohmann::json& object) : js(object) {}

    FieldReader object(const char* key) const { return FieldReader(js.at(key)); }

    template <class T>
    void field(const char* key, T& value) const {
        read(js.at(key), value);
    }

    /// The list is emptied first, and keeps the elements before one that fails.
    void field(const char* key, std::vector<RegistrationKey>& keys) const;

private:
    template <class T>
    static void read(const nlohmann::json& value, cv::Point_<T>& point) {
        read(value.at(0), point.x);
        read(value.at(1), point.y);
    }

    /// Assigned whole or not at all.
    template <int rows, int columns>
    static void read(const nlohmann::json& value, cv::Matx<double, rows, columns>& matrix) {
        cv::Matx<double, rows, columns> elements;
        for (std::size_t i = 0; i < std::size(elements.val); ++i) {
            read(value.at(i), elements.val[i]);
        }
        matrix = elements;
    }

    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static void read(const nlohmann::json& value, T& number) {
        number = value.get<T>();
    }

    static void read(const nlohmann::json& value, int& number);
    static void read(const nlohmann::json& value, LearnRecordState& state);
    static void read(const nlohmann::json& value, ColorMode& mode);
    static void read(const nlohmann::json& value, cv::Size& size);

    const nlohmann::json& js;
};
