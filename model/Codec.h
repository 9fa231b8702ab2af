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

[[noreturn]] void throwTooLong(std::size_t length);

/// A vector's length as it travels. Throws std::length_error if it does not fit.
inline std::int32_t encodedCount(std::size_t length) {
    if (length > INT32_MAX) {
        throwTooLong(length);
    }
    return static_cast<std::int32_t>(length);
}

/// The type, width and height in front of a matrix's pixels.
constexpr std::size_t matrixHeaderSize = 12;

template <class T>
inline constexpr bool isVector = false;

template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

template <class Record, auto... Member>
constexpr std::size_t smallestSizeOf(Members<Member...> members);

/// The fewest bytes that a T can travel in: with every string, vector and matrix in it empty.
template <class T>
constexpr std::size_t smallestSize() {
    if constexpr (isMemoryImage<T> || std::is_empty_v<T>) {
        return sizeof(T);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return sizeof(std::size_t);
    } else if constexpr (isVector<T>) {
        return sizeof(std::int32_t);
    } else if constexpr (std::is_same_v<T, cv::Mat>) {
        return matrixHeaderSize;
    } else {
        return smallestSizeOf<T>(Encoding<T>{});
    }
}

template <class Record, auto... Member>
constexpr std::size_t smallestSizeOf(Members<Member...> /*members*/) {
    return (smallestSize<std::remove_reference_t<decltype(std::declval<Record&>().*Member)>>() +
            ...);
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
        // The cursor is stored last; otherwise the compiler reloads it after every copy.
        char* const target = cursor;
        if (bytes != 0) {
            std::memcpy(target, source, bytes);
        }
        cursor = target + bytes;
    }

    char* cursor;
};

/// A plain value where it lies in a blob, at any address.
template <class T>
struct Unaligned {
    operator T() const {
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    char bytes[sizeof(T)];
};

/// Reads values, and never beyond the bytes that it was given.
///
/// Bytes are claimed before they are read: a value's smallest encoding when it is begun, and what
/// a count or a length adds to that as soon as the number is known. A claim that cannot be met
/// throws std::length_error before anything is allocated, and members of fixed size need no check.
class Reader {
public:
    Reader(const char* start, std::size_t size)
        : first(start), cursor(start), total(size), unclaimed(size) {}

    std::size_t bytesRead() const { return static_cast<std::size_t>(cursor - first); }

    template <class T>
    void read(T& value) {
        claim(1, smallestSize<T>());
        (*this)(value);
    }

private:
    template <auto...>
    friend struct ::Members;

    template <class T>
    void operator()(T& value) {
        if constexpr (std::is_empty_v<T>) {
            ++cursor;
        } else if constexpr (isMemoryImage<T>) {
            static_assert(std::is_trivially_copyable_v<T>);
            auto* const image = reinterpret_cast<unsigned char*>(&value);
            get(image, sizeof(T));
            if constexpr (!isPlain<T>) {
                Encoding<T>::normaliseBools(image);
            }
        } else {
            Encoding<T>::visit(value, *this);
        }
    }

    template <class T>
    void operator()(std::vector<T>& elements) {
        std::int32_t count = 0;
        (*this)(count);
        if (count == 0) {
            elements.clear();
        } else {
            readElements(count, elements);
        }
    }

    /// Apart from the above, so that the many empty lists of a panel cost no call.
    template <class T>
    void readElements(std::int32_t count, std::vector<T>& elements) {
        if (count < 0) {
            throwNegativeCount(count);
        }
        const auto length = static_cast<std::size_t>(count);
        claim(length, smallestSize<T>());

        if constexpr (isPlain<T>) {
            const auto* const source = reinterpret_cast<const Unaligned<T>*>(cursor);
            elements = std::vector<T>(source, source + length);
            cursor += length * sizeof(T);
        } else {
            // Copying one blank is much faster than value-initialising each element.
            T blank;
            elements = std::vector<T>(length, blank);
            for (T& element : elements) {
                (*this)(element);
            }
        }
    }

    void operator()(std::string& text) {
        std::size_t data_size = 0;
        (*this)(data_size);
        claim(data_size, 1);
        text.assign(cursor, data_size);
        cursor += data_size;
    }

    void operator()(cv::Mat& matrix);

    /// The one bound check. It divides, because a product could wrap.
    void claim(std::size_t count, std::size_t bytesEach) {
        if (count > unclaimed / bytesEach) {
            throwTooShort(count, bytesEach);
        }
        unclaimed -= count * bytesEach;
    }

    void get(void* target, std::size_t bytes) {
        const char* const source = cursor;
        std::memcpy(target, source, bytes);
        cursor = source + bytes;
    }

    [[noreturn]] void throwTooShort(std::size_t count, std::size_t bytesEach) const;
    [[noreturn]] void throwNegativeCount(std::int32_t count) const;

    const char* first;
    const char* cursor;
    std::size_t total;
    std::size_t unclaimed;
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
    reader.read(value);
    ptr += reader.bytesRead();
}
