#pragma once

#include <cstdint>
#include <string>

/// Values that the library carries and gives no meaning of its own.
struct PCBTagRecord {
    std::string tagText;
    std::int32_t tagValue1 = 0;
    std::int32_t tagValue2 = 0;
};

/// The product on the table. Where no product was found, every member has its default.
struct PCBImageInfo {
    /// A product was found, and it lies in the normal orientation.
    bool accepted = false;
    std::string productName;
    std::string productSubName;
    /// The mean of the product's scores over all cameras.
    float confidence = 0.0f;
    /// The product lies in the rotated orientation; it is then named, but not accepted.
    bool rotate = false;
    PCBTagRecord metadata;
};
