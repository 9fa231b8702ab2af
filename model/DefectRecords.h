#pragma once

// Each defect list of a panel blob has a record type of its own. The library works on the head
// that they share; the rest only travels with it.

#include "Encoding.h"

#include <orvalis/PCBDefectBase.h>

#include <cstdint>
#include <vector>

/// The detailed types are 0 to 42.
constexpr std::int32_t defectTypeCount = 43;

using PointList = std::vector<cv::Point2f>;

template <>
struct Encoding<PCBDefectBase>
    : Members<&PCBDefectBase::id, &PCBDefectBase::secondId, &PCBDefectBase::type,
              &PCBDefectBase::position, &PCBDefectBase::boundingBox, &PCBDefectBase::sourceId,
              &PCBDefectBase::sourcePosition, &PCBDefectBase::sourceBoundingBox> {};

enum class PCBDefectAuxKind : std::int32_t {};

struct PCBDefectAux {
    std::int32_t auxIdA = -1;
    std::int32_t auxIdB = -1;
    PCBDefectAuxKind auxKind{1};
};

template <>
struct Encoding<PCBDefectAux>
    : Members<&PCBDefectAux::auxIdA, &PCBDefectAux::auxIdB, &PCBDefectAux::auxKind> {};

/// What all nine kinds begin with.
struct PCBDefectRecord : PCBDefectBase {
    PCBDefectAux aux;
};

template <>
struct Encoding<PCBDefectRecord> : Encoding<PCBDefectBase>::Then<&PCBDefectRecord::aux> {};

struct PCBGroupDefectA : PCBDefectRecord {
    PointList pointsA;
    std::vector<PointList> pointLists;
    PointList pointsB;
    float valueA = 0.0f;
    float valueB = 0.0f;
    float valueC = 0.0f;
    float valueD = 0.0f;
    float valueE = 0.0f;
};

template <>
struct Encoding<PCBGroupDefectA>
    : Encoding<PCBDefectRecord>::Then<&PCBGroupDefectA::pointsA, &PCBGroupDefectA::pointLists,
                                      &PCBGroupDefectA::pointsB, &PCBGroupDefectA::valueA,
                                      &PCBGroupDefectA::valueB, &PCBGroupDefectA::valueC,
                                      &PCBGroupDefectA::valueD, &PCBGroupDefectA::valueE> {};

struct PCBGroupDefectB : PCBDefectRecord {
    PointList pointsA;
    PointList pointsB;
    float valueA = 0.0f;
    float valueB = 0.0f;
    float valueC = 0.0f;
    float valueD = 0.0f;
    float valueE = 0.0f;
};

template <>
struct Encoding<PCBGroupDefectB>
    : Encoding<PCBDefectRecord>::Then<&PCBGroupDefectB::pointsA, &PCBGroupDefectB::pointsB,
                                      &PCBGroupDefectB::valueA, &PCBGroupDefectB::valueB,
                                      &PCBGroupDefectB::valueC, &PCBGroupDefectB::valueD,
                                      &PCBGroupDefectB::valueE> {};

/// A type of its own, with the same members and the same bytes.
struct PCBGroupDefectC : PCBGroupDefectB {};

template <>
struct Encoding<PCBGroupDefectC> : Encoding<PCBGroupDefectB> {};

struct PCBGroupDefectD : PCBDefectRecord {
    PointList pointsA;
    PointList pointsB;
    float valueA = 0.0f;
    float valueB = 0.0f;
    float valueC = 0.0f;
};

template <>
struct Encoding<PCBGroupDefectD>
    : Encoding<PCBDefectRecord>::Then<&PCBGroupDefectD::pointsA, &PCBGroupDefectD::pointsB,
                                      &PCBGroupDefectD::valueA, &PCBGroupDefectD::valueB,
                                      &PCBGroupDefectD::valueC> {};

struct PCBPanelDefect : PCBDefectRecord {
    PointList pointsA;
    PointList pointsB;
    std::int32_t intValue = 0;
    float valueA = 0.0f;
    float valueB = 0.0f;
};

template <>
struct Encoding<PCBPanelDefect>
    : Encoding<PCBDefectRecord>::Then<&PCBPanelDefect::pointsA, &PCBPanelDefect::pointsB,
                                      &PCBPanelDefect::intValue, &PCBPanelDefect::valueA,
                                      &PCBPanelDefect::valueB> {};

struct PCBWindowDefectA : PCBDefectRecord {
    std::vector<PointList> pointLists;
    cv::Point2f point;
    float valueA = 0.0f;
    float valueB = 0.0f;
};

template <>
struct Encoding<PCBWindowDefectA>
    : Encoding<PCBDefectRecord>::Then<&PCBWindowDefectA::pointLists, &PCBWindowDefectA::point,
                                      &PCBWindowDefectA::valueA, &PCBWindowDefectA::valueB> {};

struct PCBWindowDefectB : PCBDefectRecord {
    PointList pointsA;
    PointList pointsB;
    float valueA = 0.0f;
};

template <>
struct Encoding<PCBWindowDefectB>
    : Encoding<PCBDefectRecord>::Then<&PCBWindowDefectB::pointsA, &PCBWindowDefectB::pointsB,
                                      &PCBWindowDefectB::valueA> {};

struct PCBClearanceDefect : PCBDefectRecord {
    PointList points;
    double value = 0.0;
};

template <>
struct Encoding<PCBClearanceDefect>
    : Encoding<PCBDefectRecord>::Then<&PCBClearanceDefect::points, &PCBClearanceDefect::value> {};

struct PCBDrillDefect : PCBDefectRecord {
    std::vector<PointList> pointLists;
    /// Not encoded.
    PointList points;
};

template <>
struct Encoding<PCBDrillDefect> : Encoding<PCBDefectRecord>::Then<&PCBDrillDefect::pointLists> {};
