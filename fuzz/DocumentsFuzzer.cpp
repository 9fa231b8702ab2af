/*
 * Writes the fuzzer's input as one JSON file and lets the loaders of all three stages read it. The
 * file must exist before the first load, and each load gets a fresh record, so no stage sees
 * another's leftovers.
 */
#include "CapturedLog.h"
#include "Fuzzing.h"
#include "StageFiles.h"
#include "TempFolder.h"

namespace {

template <class Record>
void load(bool (*loadStage)(const char*, const char*, Record&)) {
    Record record;
    const bool loaded = loadStage(".", "ccd1", record);
    require(loaded == record.loadState.loaded, "the record knows whether it was loaded");
    require(loaded || record.state == LearnRecordState{0}, "a failed load leaves no state");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    takeLog();
    const TempFolder folder;
    writeFile("ccd1.json", std::string(data, data + size));
    load(loadStageOneJson);
    load(loadStageTwoJson);
    load(loadStageThreeJson);
    return 0;
}
