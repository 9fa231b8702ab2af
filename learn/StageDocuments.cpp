#include "StageDocuments.h"

#include "JsonFields.h"

#include <stdexcept>

namespace {

using nlohmann::json;

// Each document's keys, stated once for writing and reading. They stand in reading order, which
// decides what a failed read leaves behind; the written text has them sorted.

template <class Fields, class Record>
void stageOneFields(const Fields& document, Record& record) {
    document.field("state", record.state);
    document.field("matchOnline", record.matchPoints.matchOnline);
    document.field("matchRef", record.matchPoints.matchRef);
    document.field("cameraCenter", record.cameraCenter);
}

template <class Fields, class Record>
void stageTwoFields(const Fields& document, Record& record) {
    document.field("state", record.state);

    const auto etch = document.object("etchSize");
    etch.field("valid", record.etchSize.valid);
    etch.field("local", record.etchSize.local);
    etch.field("global", record.etchSize.global);

    document.field("colorMode", record.colorMode);
    const auto color = document.object("colorWeight");
    color.field("red", record.colorWeight.red);
    color.field("green", record.colorWeight.green);
    color.field("blue", record.colorWeight.blue);
    color.field("bias", record.colorWeight.bias);

    const auto gray = document.object("grayWeight");
    gray.field("gray", record.grayWeight.gray);
    gray.field("bias", record.grayWeight.bias);

    document.field("binarizateThresh", record.binarizateThresh);
    const auto levels = document.object("Binarization");
    levels.field("laminateLowGrayLevel", record.Binarization.laminateLowGrayLevel);
    levels.field("absoluteLowThresh", record.Binarization.absoluteLowThresh);
    levels.field("laminateHighGrayLevel", record.Binarization.laminateHighGrayLevel);
    levels.field("absoluteHighThresh", record.Binarization.absoluteHighThresh);
    levels.field("conductorGrayLevel", record.Binarization.conductorGrayLevel);

    const auto online = document.object("OnlinePanelInfo");
    online.field("laminateThresh", record.OnlinePanelInfo.laminateThresh);
    online.field("conductorThresh", record.OnlinePanelInfo.conductorThresh);

    const auto stats = document.object("panelStats").object("histStats");
    stats.field("conductorGL", record.panelStats.histStats.conductorGL);
    stats.field("conductorAreaPCT", record.panelStats.histStats.conductorAreaPCT);
    stats.field("lowLaminateGL", record.panelStats.histStats.lowLaminateGL);
    stats.field("lowLaminateAreaPCT", record.panelStats.histStats.lowLaminateAreaPCT);
    stats.field("lowLaminateLowerGL", record.panelStats.histStats.lowLaminateLowerGL);
    stats.field("highLaminateGL", record.panelStats.histStats.highLaminateGL);
    stats.field("highLaminateAreaPCT", record.panelStats.histStats.highLaminateAreaPCT);
    stats.field("highLaminateUpperGL", record.panelStats.histStats.highLaminateUpperGL);

    document.field("condutorRGB", record.condutorRGB);
    document.field("laminateRGB", record.laminateRGB);

    const auto registration = document.object("regisistorResult");
    registration.field("valid", record.regisistorResult.valid);
    registration.field("keys", record.regisistorResult.keys);
}

template <class Fields, class Record>
void stageThreeFields(const Fields& document, Record& record) {
    document.field("state", record.state);
    document.field("refOffset", record.refOffset);
    document.field("refOffsetRotated", record.refOffsetRotated);
    document.field("thinLength", record.thinLength);
    document.field("drillThickness", record.drillThickness);
    document.field("imageSize", record.imageSize);

    const auto board = document.object("boardCorner");
    board.field("valid", record.boardCorner.valid);
    board.field("tablePoint", record.boardCorner.tablePoint);
    board.field("tableToImage", record.boardCorner.tableToImage);

    const auto reference = document.object("refCorner");
    reference.field("valid", record.refCorner.valid);
    reference.field("point", record.refCorner.point);
}

template <class Record>
bool readDocument(const json& js, Record& record, void (*fields)(const FieldReader&, Record&)) {
    try {
        fields(FieldReader(js), record);
        return true;
    } catch (const json::type_error&) {
    } catch (const json::out_of_range&) {
    } catch (const std::range_error&) {
    }
    record.state = LearnRecordState{0};
    return false;
}

} // namespace

bool stageOneToJson(const LearnStageOneInfo& record, json& js) {
    stageOneFields(FieldWriter(js), record);
    return true;
}

bool stageOneFromJson(const json& js, LearnStageOneInfo& record) {
    return readDocument(js, record, stageOneFields);
}

bool stageTwoToJson(const LearnStageTwoInfo& record, json& js) {
    stageTwoFields(FieldWriter(js), record);
    return true;
}

bool stageTwoFromJson(const json& js, LearnStageTwoInfo& record) {
    return readDocument(js, record, stageTwoFields);
}

bool stageThreeToJson(const LearnStageThreeInfo& record, json& js) {
    stageThreeFields(FieldWriter(js), record);
    return true;
}

bool stageThreeFromJson(const json& js, LearnStageThreeInfo& record) {
    return readDocument(js, record, stageThreeFields);
}
