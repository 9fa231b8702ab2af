#pragma once

#include "LearnHead.h"

struct EtchSize {
    bool valid = false;
    std::uint8_t gap[3] = {};
    float global = 0.0f;
    float local = 0.0f;
    float range = 0.0f;
};

template <>
struct Encoding<EtchSize> : RawBlock<offsetof(EtchSize, valid)> {};
static_assert(sizeof(EtchSize) == 16);
static_assert(offsetof(EtchSize, global) == 4);
static_assert(offsetof(EtchSize, local) == 8);
static_assert(offsetof(EtchSize, range) == 12);

/// A blob may carry any other value as well.
enum class ColorMode : std::int32_t { RedGreen = 0, C3GrayBias = 1, C1GrayBias = 2 };

struct ColorWeight {
    ColorWeight() = default;
    ColorWeight(float redWeight, float greenWeight, float blueWeight, float biasValue,
                float scaleValue)
        : red(redWeight), green(greenWeight), blue(blueWeight), bias(biasValue), scale(scaleValue) {
    }

    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float bias = 0.0f;
    float scale = 0.0f;
};

template <>
struct Encoding<ColorWeight> : RawBlock<> {};
static_assert(sizeof(ColorWeight) == 20);
static_assert(offsetof(ColorWeight, green) == 4);
static_assert(offsetof(ColorWeight, blue) == 8);
static_assert(offsetof(ColorWeight, bias) == 12);
static_assert(offsetof(ColorWeight, scale) == 16);

struct GrayWeight {
    float gray = 0.0f;
    float bias = 0.0f;
};

template <>
struct Encoding<GrayWeight> : RawBlock<> {};
static_assert(sizeof(GrayWeight) == 8);
static_assert(offsetof(GrayWeight, bias) == 4);

struct BinarizationParams {
    double paramA = 20.0;
    double paramB = 15.0;
    double absoluteLowThresh = 80.0;
    double absoluteHighThresh = 120.0;
    double laminateLowGrayLevel = 25.0;
    double laminateHighGrayLevel = 90.0;
    double conductorGrayLevel = 150.0;
    double paramC = 50.0;
    std::int32_t paramD = 256;
    std::int32_t paramE = 16;
    cv::Size paramSize{5, 5};
};

template <>
struct Encoding<BinarizationParams> : RawBlock<> {};
static_assert(sizeof(BinarizationParams) == 80);
static_assert(offsetof(BinarizationParams, paramB) == 8);
static_assert(offsetof(BinarizationParams, absoluteLowThresh) == 16);
static_assert(offsetof(BinarizationParams, absoluteHighThresh) == 24);
static_assert(offsetof(BinarizationParams, laminateLowGrayLevel) == 32);
static_assert(offsetof(BinarizationParams, laminateHighGrayLevel) == 40);
static_assert(offsetof(BinarizationParams, conductorGrayLevel) == 48);
static_assert(offsetof(BinarizationParams, paramC) == 56);
static_assert(offsetof(BinarizationParams, paramD) == 64);
static_assert(offsetof(BinarizationParams, paramE) == 68);
static_assert(offsetof(BinarizationParams, paramSize) == 72);

struct OnlinePanelParams {
    double laminateThresh = 65.0;
    double conductorThresh = 180.0;
};

template <>
struct Encoding<OnlinePanelParams> : RawBlock<> {};
static_assert(sizeof(OnlinePanelParams) == 16);
static_assert(offsetof(OnlinePanelParams, conductorThresh) == 8);

struct HistStats {
    std::int32_t conductorGL = 0;
    std::uint8_t gapA[4] = {};
    double conductorAreaPCT = 0.0;
    std::int32_t lowLaminateGL = 0;
    std::uint8_t gapB[4] = {};
    double lowLaminateAreaPCT = 0.0;
    std::int32_t lowLaminateLowerGL = 0;
    std::int32_t highLaminateGL = 0;
    double highLaminateAreaPCT = 0.0;
    std::int32_t highLaminateUpperGL = 0;
    std::uint8_t gapC[4] = {};
};

template <>
struct Encoding<HistStats> : RawBlock<> {};
static_assert(sizeof(HistStats) == 56);
static_assert(offsetof(HistStats, conductorAreaPCT) == 8);
static_assert(offsetof(HistStats, lowLaminateGL) == 16);
static_assert(offsetof(HistStats, lowLaminateAreaPCT) == 24);
static_assert(offsetof(HistStats, lowLaminateLowerGL) == 32);
static_assert(offsetof(HistStats, highLaminateGL) == 36);
static_assert(offsetof(HistStats, highLaminateAreaPCT) == 40);
static_assert(offsetof(HistStats, highLaminateUpperGL) == 48);

/// A copy shares the pixels of the two histograms with its source.
struct PanelStats {
    cv::Mat conductorHist1D;
    cv::Mat laminateHist1D;
    HistStats histStats;
};

template <>
struct Encoding<PanelStats>
    : Members<&PanelStats::conductorHist1D, &PanelStats::laminateHist1D, &PanelStats::histStats> {};

struct RegistrationKey {
    RegistrationKey() = default;
    RegistrationKey(int keyId, cv::Point2f online, cv::Point2f ref)
        : id(keyId), onlinePoint(online), refPoint(ref) {}

    std::int32_t id = 0;
    cv::Point2f onlinePoint;
    cv::Point2f refPoint;
};

template <>
struct Encoding<RegistrationKey> : RawBlock<> {};
static_assert(sizeof(RegistrationKey) == 20);
static_assert(offsetof(RegistrationKey, onlinePoint) == 4);
static_assert(offsetof(RegistrationKey, refPoint) == 12);

struct RegistrationResult {
    bool valid = false;
    std::vector<RegistrationKey> keys;
};

template <>
struct Encoding<RegistrationResult>
    : Members<&RegistrationResult::valid, &RegistrationResult::keys> {};

/// What a camera has learned about telling conductor from laminate. The members are spelt like the
/// keys of the stored documents.
struct LearnStageTwoInfo : LearnRecordHead {
    EtchSize etchSize;
    ColorMode colorMode = ColorMode::RedGreen;
    ColorWeight colorWeight{1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    GrayWeight grayWeight{1.0f, 0.0f};
    float binarizateThresh = 0.0f;
    BinarizationParams Binarization;
    OnlinePanelParams OnlinePanelInfo;
    PanelStats panelStats;
    cv::Vec3d condutorRGB;
    cv::Vec3d laminateRGB;
    RegistrationResult regisistorResult;
};

template <>
struct Encoding<LearnStageTwoInfo>
    : Encoding<LearnRecordHead>::Then<
          &LearnStageTwoInfo::etchSize, &LearnStageTwoInfo::colorMode,
          &LearnStageTwoInfo::colorWeight, &LearnStageTwoInfo::grayWeight,
          &LearnStageTwoInfo::binarizateThresh, &LearnStageTwoInfo::Binarization,
          &LearnStageTwoInfo::OnlinePanelInfo, &LearnStageTwoInfo::panelStats,
          &LearnStageTwoInfo::condutorRGB, &LearnStageTwoInfo::laminateRGB,
          &LearnStageTwoInfo::regisistorResult> {};
