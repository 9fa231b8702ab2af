#pragma once

// How a record says what its bytes are. Codec.h sizes, writes and reads by what is said here.

#include <opencv2/core.hpp>

#include <cstddef>
#include <type_traits>

/// Specialised beside each record, as its `Members` or as a `RawBlock`.
template <class Record>
struct Encoding {};

/// The record travels as these members, in this order, with nothing between them.
template <auto... Member>
struct Members {
    /// The list of a derived record: these members, then its own.
    template <auto... More>
    using Then = Members<Member..., More...>;

    template <class Record, class Visitor>
    static void visit(Record& record, Visitor& visitor) {
        (visitor(record.*Member), ...);
    }
};

struct RawBlockTag {};

/// The record travels as its memory image. It declares its alignment gaps as members, so that they
/// start at zero and survive every copy, and lists here the offset of each `bool` in it.
template <std::size_t... BoolOffset>
struct RawBlock : RawBlockTag {
    /// Any byte but 0 is true on the wire, whereas a `bool` in memory has to be 0 or 1.
    static void normaliseBools([[maybe_unused]] unsigned char* image) {
        ((image[BoolOffset] = image[BoolOffset] != 0 ? 1 : 0), ...);
    }
};

template <class T>
constexpr bool isRawBlock = std::is_base_of_v<RawBlockTag, Encoding<T>>;

/// Any bytes are a value of a plain type, so an array of them can be copied in one piece.
template <class T>
constexpr bool isPlain = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ||
                         std::is_enum_v<T> || std::is_base_of_v<RawBlock<>, Encoding<T>>;

template <>
struct Encoding<bool> : RawBlock<0> {};

template <class Number, std::size_t length>
struct Encoding<Number[length]> : RawBlock<> {
    static_assert(isPlain<Number>);
};

template <class Number>
struct Encoding<cv::Point_<Number>> : RawBlock<> {};

template <>
struct Encoding<cv::Size> : RawBlock<> {};

template <>
struct Encoding<cv::Rect2f> : RawBlock<> {};

template <>
struct Encoding<cv::Vec3d> : Members<&cv::Vec3d::val> {};

// Values travel as they lie in memory, which is right on a 64-bit little-endian machine.
static_assert(sizeof(std::size_t) == 8 && sizeof(int) == 4 && sizeof(bool) == 1);
static_assert(sizeof(cv::Point) == 8 && sizeof(cv::Point2f) == 8 && sizeof(cv::Size) == 8);
static_assert(sizeof(cv::Rect2f) == 16 && sizeof(cv::Matx23d) == 48);
