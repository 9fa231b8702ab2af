#pragma once

// The record codec: three visitors over each record's `Encoding`, and a function in front of each.

#include "Encoding.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace codec {

template <class T>
constexpr bool isMemoryImage = isPlain<T> || isRawBlock<T>;

/// A vector's length as it travels. Throws std::length_error if it does not fit.
std::int32_t encodedCount(std::size_t length);

/// The type, width and height in front of a matrix's pixels.
constexpr std::size_t matrixHeaderSize = 12;

template <class Record, auto... Member>
constexpr std::size_t smallestSizeOfMembers(Members<Member...> members);

template <class T>
struct SmallestSize {
    static constexpr std::size_t value = [] {
        if constexpr (isMemoryImage<T> || std::is_empty_v<T>) {
            return sizeof(T);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return sizeof(std::size_t);
        } else if constexpr (std::is_same_v<T, cv::Mat>) {
            return matrixHeaderSize;
        } else {
            return smallestSizeOfMembers<T>(Encoding<T>{});
        }
    }();
};

template <class T>
struct SmallestSize<std::vector<T>> : std::integral_constant<std::size_t, sizeof(std::int32_t)> {};

/// The fewest bytes that a T can travel in: with every string, vector and matrix in it empty.
template <class T>
constexpr std::size_t smallestSize = SmallestSize<T>::value;

template <class Record, auto... Member>
constexpr std::size_t smallestSizeOfMembers(Members<Member...> /*members*/) {
    return (smallestSize<std::remove_reference_t<decltype(std::declval<Record&>().*Member)>> + ...);
}

/// Adds up the bytes of the values that it is shown.
class Sizer {
public:
    std::size_t size() const { return bytes; }

    template <class T>
    void operator()(const T& value) {
        if constexpr (isMemoryImage<T> || std::is_empty_v<T>) {
            bytes += sizeof(T);
        } else {
            Encoding<T>::visit(value, *this);
        }
    }

    template <class T>
    void operator()(const std::vector<T>& elements) {
        (*this)(encodedCount(elements.size()));
        for (const T& element : elements) {
            (*this)(element);
        }
    }

    void operator()(const std::string& text) { bytes += sizeof(std::size_t) + text.size(); }

    void operator()(const cv::Mat& matrix);

private:
    std::size_t bytes = 0;
};

/// Writes the values that it is shown, into room that a Sizer has measured.
class Writer {
public:
    explicit Writer(char* start) : cursor(start) {}

    char* position() const { return cursor; }

    template <class T>
    void operator()(const T& value) {
        if constexpr (std::is_empty_v<T>) {
            ++cursor;
        } else if constexpr (isMemoryImage<T>) {
            put(&value, sizeof(T));
        } else {
            Encoding<T>::visit(value, *this);
        }
    }

    template <class T>
    void operator()(const std::vector<T>& elements) {
        (*this)(encodedCount(elements.size()));
        if constexpr (isPlain<T>) {
            put(elements.data(), elements.size() * sizeof(T));
        } else {
            for (const T& element : elements) {
                (*this)(element);
            }
        }
    }

    void operator()(const std::string& text) {
        const std::size_t data_size = text.size();
        (*this)(data_size);
        put(text.data(), data_size);
    }

    void operator()(const cv::Mat& matrix);

private:
    void put(const void* source, std::size_t bytes) {
        if (bytes != 0) {
            std::memcpy(std::exchange(cursor, cursor + bytes), source, bytes);
        }
    }

    char* cursor;
};

/// Reads into the values that it is shown, and never beyond the bytes that it was given: what
/// cannot fit in them throws std::length_error before anything is allocated for it.
class Reader {
public:
    Reader(const char* start, std::size_t size) : first(start), cursor(start), left(size) {}

    std::size_t bytesRead() const { return static_cast<std::size_t>(cursor - first); }

    template <class T>
    void operator()(T& value) {
        if constexpr (std::is_empty_v<T>) {
            take(1, 1);
        } else if constexpr (isMemoryImage<T>) {
            static_assert(std::is_trivially_copyable_v<T>);
            auto* const image = reinterpret_cast<unsigned char*>(&value);
            std::memcpy(image, take(1, sizeof(T)), sizeof(T));
            if constexpr (!isPlain<T>) {
                Encoding<T>::normaliseBools(image);
            }
        } else {
            Encoding<T>::visit(value, *this);
        }
    }

    template <class T>
    void operator()(std::vector<T>& elements) {
        const std::size_t length = readCount(smallestSize<T>);
        elements.clear();
        if (length == 0) {
            return;
        }
        if constexpr (isPlain<T>) {
            elements.resize(length);
            std::memcpy(elements.data(), take(length, sizeof(T)), length * sizeof(T));
        } else {
            elements.reserve(length);
            while (elements.size() < length) {
                (*this)(elements.emplace_back());
            }
        }
    }

    void operator()(std::string& text) {
        std::size_t data_size = 0;
        (*this)(data_size);
        text.assign(take(data_size, 1), data_size);
    }

    void operator()(cv::Mat& matrix);

private:
    /// The one bound check. It divides, because a product could wrap.
    void require(std::size_t count, std::size_t bytesEach) const {
        if (count > left / bytesEach) {
            throwTooShort(bytesRead(), count, bytesEach, left);
        }
    }

    const char* take(std::size_t count, std::size_t bytesEach) {
        require(count, bytesEach);
        left -= count * bytesEach;
        return std::exchange(cursor, cursor + count * bytesEach);
    }

    std::size_t readCount(std::size_t smallestElement) {
        std::int32_t count = 0;
        (*this)(count);
        if (count < 0) {
            throwNegativeCount(bytesRead() - sizeof(count), count);
        }
        require(static_cast<std::size_t>(count), smallestElement);
        return static_cast<std::size_t>(count);
    }

    [[noreturn]] static void throwTooShort(std::size_t offset, std::size_t count,
                                           std::size_t bytesEach, std::size_t bytesLeft);
    [[noreturn]] static void throwNegativeCount(std::size_t offset, std::int32_t count);

    const char* first;
    const char* cursor;
    std::size_t left;
};

} // namespace codec

/// The number of bytes that `serialize` writes for `value`.
template <class T>
std::size_t getSerializedSize(const T& value) {
    codec::Sizer sizer;
    sizer(value);
    return sizer.size();
}

/// Writes `value` at `ptr`, where there must be room for it, and moves `ptr` behind it.
template <class T>
void serialize(char*& ptr, const T& value) {
    codec::Writer writer(ptr);
    writer(value);
    ptr = writer.position();
}

/// Reads `value` from `ptr` and moves `ptr` behind it. This form knows no end and trusts the
/// bytes; what comes from the host goes through Blob.h instead.
template <class T>
void deserialize(char*& ptr, T& value) {
    codec::Reader reader(ptr, std::numeric_limits<std::size_t>::max());
    reader(value);
    ptr += reader.bytesRead();
}
