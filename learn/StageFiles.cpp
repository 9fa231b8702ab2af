#include "StageFiles.h"

#include "HistogramImages.h"
#include "JsonFiles.h"
#include "StageDocuments.h"
#include "StationPaths.h"

namespace {

constexpr const char* documentSuffix = ".json";
constexpr const char* conductorSuffix = "_conductorHist1D.png";
constexpr const char* laminateSuffix = "_laminateHist1D.png";

/// Only a save converts the folder's slashes; a load records the path as it was given.
std::string savedHead(const char* dir, const char* name) {
    return joinPath(toBackslashPath(dir), name);
}

template <class Record>
bool saveDocument(const std::string& fileNameHead, const Record& record,
                  bool (*toJson)(const Record&, nlohmann::json&)) {
    nlohmann::json js;
    return toJson(record, js) && saveJsonFile((fileNameHead + documentSuffix).c_str(), js);
}

template <auto fromJson, class Record>
bool loadDocument(const std::string& fileNameHead, Record& record) {
    const FileLoader load_func = [](const char* path, void* userData) {
        nlohmann::json js;
        return loadJsonFile(path, js) && fromJson(js, *static_cast<Record*>(userData));
    };
    const std::string file_name = fileNameHead + documentSuffix;
    return loadWithLastWriteTimeChecking(file_name.c_str(), &record.loadState, load_func, &record);
}

template <class Record>
bool loadOfCamera(const char* root, LearnStage stage, int cameraId, Record& record,
                  bool (*load)(const char*, const char*, Record&)) {
    const std::string root_path = stageFolder(root, stage);
    const std::string label = cameraLabel(cameraId);
    return load(root_path.c_str(), label.c_str(), record);
}

} // namespace

std::string stageFolder(const char* learnDir, LearnStage stage) {
    return joinPath(toBackslashPath(learnDir), "Stage" + std::to_string(static_cast<int>(stage)));
}

bool saveStageOneJson(const char* dir, const char* name, const LearnStageOneInfo& record) {
    return saveDocument(savedHead(dir, name), record, stageOneToJson);
}

bool loadStageOneJson(const char* dir, const char* name, LearnStageOneInfo& record) {
    return loadDocument<stageOneFromJson>(joinPath(dir, name), record);
}

bool loadStageOneOfCamera(const char* root, int cameraId, LearnStageOneInfo& record) {
    return loadOfCamera(root, LearnStage::One, cameraId, record, loadStageOneJson);
}

bool saveStageTwoJson(const char* dir, const char* name, const LearnStageTwoInfo& record) {
    const std::string file_name_head = savedHead(dir, name);
    return saveDocument(file_name_head, record, stageTwoToJson) &&
           saveHistogramImage(file_name_head + conductorSuffix,
                              record.panelStats.conductorHist1D) &&
           saveHistogramImage(file_name_head + laminateSuffix, record.panelStats.laminateHist1D);
}

bool loadStageTwoJson(const char* dir, const char* name, LearnStageTwoInfo& record) {
    const std::string file_name_head = joinPath(dir, name);
    if (!loadDocument<stageTwoFromJson>(file_name_head, record)) {
        return false;
    }
    record.panelStats.conductorHist1D = loadHistogramImage(file_name_head + conductorSuffix);
    record.panelStats.laminateHist1D = loadHistogramImage(file_name_head + laminateSuffix);
    return true;
}

bool loadStageTwoOfCamera(const char* root, int cameraId, LearnStageTwoInfo& record) {
    return loadOfCamera(root, LearnStage::Two, cameraId, record, loadStageTwoJson);
}

bool saveStageThreeJson(const char* dir, const char* name, const LearnStageThreeInfo& record) {
    return saveDocument(savedHead(dir, name), record, stageThreeToJson);
}

bool loadStageThreeJson(const char* dir, const char* name, LearnStageThreeInfo& record) {
    return loadDocument<stageThreeFromJson>(joinPath(dir, name), record);
}

bool loadStageThreeOfCamera(const char* root, int cameraId, LearnStageThreeInfo& record) {
    return loadOfCamera(root, LearnStage::Three, cameraId, record, loadStageThreeJson);
}
