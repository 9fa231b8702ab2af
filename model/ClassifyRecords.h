#pragma once

// The records of the classify blob and of the image-information blob.

#include "Encoding.h"

#include <orvalis/PCBImageInfo.h>

#include <cstdint>
#include <string>
#include <vector>

template <>
struct Encoding<PCBTagRecord>
    : Members<&PCBTagRecord::tagText, &PCBTagRecord::tagValue1, &PCBTagRecord::tagValue2> {};

template <>
struct Encoding<PCBImageInfo>
    : Members<&PCBImageInfo::accepted, &PCBImageInfo::productName, &PCBImageInfo::productSubName,
              &PCBImageInfo::confidence, &PCBImageInfo::rotate, &PCBImageInfo::metadata> {};

/// One product's scores from one camera.
struct PCBProductScores {
    std::string productName;
    std::string productSubName;
    std::vector<float> scores;
    std::vector<float> rotatedScores;
};

template <>
struct Encoding<PCBProductScores>
    : Members<&PCBProductScores::productName, &PCBProductScores::productSubName,
              &PCBProductScores::scores, &PCBProductScores::rotatedScores> {};

/// A result in any other state than `Classified` takes no part in the classification.
enum class ClassifyState : std::int32_t { Classified = 1 };

/// One camera's classification result.
struct PCBClassifyResult {
    /// Takes up one byte, which is neither written nor read.
    struct Placeholder {};

    std::int32_t cameraId = 0;
    Placeholder placeholder;
    ClassifyState classifyState{};
    PCBTagRecord metadata;
    std::vector<PCBProductScores> productScores;
};

template <>
struct Encoding<PCBClassifyResult>
    : Members<&PCBClassifyResult::cameraId, &PCBClassifyResult::placeholder,
              &PCBClassifyResult::classifyState, &PCBClassifyResult::metadata,
              &PCBClassifyResult::productScores> {};
