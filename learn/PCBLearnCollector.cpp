/*
 * Turns one blob per camera into reconciled records of a single learning stage, and saves them on
 * request. The constructor decodes the blobs into one list per stage, then passes a list on for
 * reconciling only if it covers every decoded blob, so at most one of the three stage sets becomes
 * valid. `write` picks that set and hands it, with the save function for its record type, to
 * writeStage, which saves each record twice. The sets do not change after construction, and copies
 * of the public class share them through one pointer.
 */
#include <orvalis/PCBLearnCollector.h>

#include "Blob.h"
#include "DataFolders.h"
#include "FolderNames.h"
#include "Reconciliation.h"
#include "StageFiles.h"
#include "StationPaths.h"

#include <orvalis/Tessaly.h>

namespace {

std::string nameOf(LearnStage stage) {
    switch (stage) {
    case LearnStage::One:
        return "stage one";
    case LearnStage::Two:
        return "stage two";
    case LearnStage::Three:
        return "stage three";
    }
    // Reached for a number that is none of the three enumerators.
    return "stage unknown";
}

template <class Record>
std::string summaryOf(LearnStage stage, const LearnStageSet<Record>& set) {
    return nameOf(stage) + " have " + std::to_string(set.results.size()) + " results";
}

/// Every blob adds its header, and its record to the list of its stage if it has one.
struct DecodedBlobs {
    // Grows with each blob that is not empty, even one of unknown stage. Its size is therefore the
    // number that a stage's list must reach to be complete.
    std::vector<LearnInfo> infos;
    std::vector<LearnStageOneInfo> resultsStageOne;
    std::vector<LearnStageTwoInfo> resultsStageTwo;
    std::vector<LearnStageThreeInfo> resultsStageThree;
};

void logConstruction(const std::string& message) {
    Tessaly::put("PCBLearnCollectorImpl", message);
}

DecodedBlobs decodeBlobs(const std::vector<cv::Mat>& mats) {
    DecodedBlobs decoded;
    for (const cv::Mat& mat : mats) {
        if (mat.empty()) {
            logConstruction("image empty!");
            continue;
        }
        // The reads must keep this order, since each one continues where the last one stopped:
        // stage, header, record. A stage that is none of the three leaves a header without a
        // record, and then no list can be complete.
        BlobReader blob(mat);
        const auto stage = blob.read<LearnStage>();
        // The reference holds until the next blob adds a header, so it is still good for the log
        // line below.
        const LearnInfo& info = decoded.infos.emplace_back(blob.read<LearnInfo>());
        if (stage == LearnStage::One) {
            decoded.resultsStageOne.push_back(blob.read<LearnStageOneInfo>());
        } else if (stage == LearnStage::Two) {
            decoded.resultsStageTwo.push_back(blob.read<LearnStageTwoInfo>());
        } else if (stage == LearnStage::Three) {
            decoded.resultsStageThree.push_back(blob.read<LearnStageThreeInfo>());
        }
        logConstruction("get " + nameOf(stage) + ", camera id " + std::to_string(info.cameraId));
    }
    return decoded;
}

template <class Record>
bool writeStage(const char* root, LearnStage stage, const LearnStageSet<Record>& set,
                bool (*save)(const char*, const char*, const Record&)) {
    Tessaly::put("write", summaryOf(stage, set));

    // The first header names the folder for all cameras; the names in the other headers are not
    // looked at.
    const LearnInfo& first = set.infos.front();
    // Checked before any path is built from them, because resetDataFolders deletes folders below
    // that path.
    if (!isSafeFolderName(first.name1) || !isSafeFolderName(first.name2)) {
        Tessaly::put("write", "invalid folder name!");
        return false;
    }
    const StationFolders path_set(root, first.name1, first.name2);
    const std::string root_path = stageFolder(path_set.learnDir.c_str(), stage);
    // Has to come before the saves: it would otherwise delete the copy just written to data1.
    const std::string data_path = resetDataFolders(root_path);

    // A save that fails keeps no other camera from being saved, nor the second copy.
    bool all_saved = true;
    const auto save_result = [&](const std::string& folder) {
        for (std::size_t i = 0; i < set.infos.size(); ++i) {
            // Header and record share an index: the header's camera id gives the label, the record
            // the content.
            if (!save(folder.c_str(), cameraLabel(set.infos[i].cameraId).c_str(), set.results[i])) {
                all_saved = false;
            }
        }
    };
    save_result(root_path);
    save_result(data_path);
    return all_saved;
}

} // namespace

class PCBLearnCollectorImpl {
public:
    explicit PCBLearnCollectorImpl(const std::vector<cv::Mat>& mats) {
        logConstruction("collect " + std::to_string(mats.size()) + " results");
        const DecodedBlobs decoded = decodeBlobs(mats);

        // The list's record type selects the collectResult overload. Three headers with two
        // records of stage two collect nothing; three with three do. The test for an empty list
        // matters when no blob was decoded, as 0 records would then equal 0 headers.
        const auto collect_if_complete = [&](const auto& results) {
            if (!results.empty() && results.size() == decoded.infos.size()) {
                collectResult(results, decoded.infos);
            }
        };
        collect_if_complete(decoded.resultsStageOne);
        collect_if_complete(decoded.resultsStageTwo);
        collect_if_complete(decoded.resultsStageThree);
    }

    PCBLearnCollectorImpl(const PCBLearnCollectorImpl&) = delete;
    PCBLearnCollectorImpl& operator=(const PCBLearnCollectorImpl&) = delete;

    ~PCBLearnCollectorImpl() {
        try {
            Tessaly::put("~PCBLearnCollectorImpl", stageHeld());
        } catch (...) {
            // Out of memory: better to lose the line than to end the host's process.
        }
    }

    bool update(const char* /*arg*/) const { return false; }

    bool write(const char* root) const {
        if (root == nullptr) {
            return false;
        }
        // No more than one set is valid, so the order of these tests does not affect the result.
        if (stageOne.valid) {
            return writeStage(root, LearnStage::One, stageOne, saveStageOneJson);
        }
        if (stageTwo.valid) {
            return writeStage(root, LearnStage::Two, stageTwo, saveStageTwoJson);
        }
        if (stageThree.valid) {
            return writeStage(root, LearnStage::Three, stageThree, saveStageThreeJson);
        }
        return false;
    }

private:
    void collectResult(const std::vector<LearnStageOneInfo>& results,
                       const std::vector<LearnInfo>& infos) {
        // Reconciling changes this copy of the records in place. If it fails, the set stays here
        // but is invalid, and `write` passes over it.
        stageOne = {false, infos, results};
        stageOne.valid = reconcileStageOne(stageOne);
        if (!stageOne.valid) {
            Tessaly::put("collectResult", "error: learn stage one can't find first camera info");
        }
    }

    void collectResult(const std::vector<LearnStageTwoInfo>& results,
                       const std::vector<LearnInfo>& infos) {
        // Valid from the start, as reconcileStageTwo has no failure to report. If no camera has
        // learned, the records are written as they came.
        stageTwo = {true, infos, results};
        reconcileStageTwo(stageTwo);
    }

    void collectResult(const std::vector<LearnStageThreeInfo>& results,
                       const std::vector<LearnInfo>& infos) {
        stageThree = {false, infos, results};
        stageThree.valid = reconcileStageThree(stageThree);
        if (!stageThree.valid) {
            Tessaly::put("collectResult", "error: learn stage three have confused input");
        }
    }

    std::string stageHeld() const {
        if (stageOne.valid) {
            return nameOf(LearnStage::One);
        }
        if (stageTwo.valid) {
            return summaryOf(LearnStage::Two, stageTwo);
        }
        if (stageThree.valid) {
            return summaryOf(LearnStage::Three, stageThree);
        }
        return "unknow";
    }

    LearnStageSet<LearnStageOneInfo> stageOne;
    LearnStageSet<LearnStageTwoInfo> stageTwo;
    LearnStageSet<LearnStageThreeInfo> stageThree;
};

// NOLINTNEXTLINE(performance-unnecessary-value-param): hosts link against this signature.
PCBLearnCollector::PCBLearnCollector(std::vector<cv::Mat> mats)
    : impl(std::make_shared<PCBLearnCollectorImpl>(mats)) {}

PCBLearnCollector::PCBLearnCollector(const PCBLearnCollector&) = default;
PCBLearnCollector::PCBLearnCollector(PCBLearnCollector&&) noexcept = default;
PCBLearnCollector& PCBLearnCollector::operator=(const PCBLearnCollector&) = default;
PCBLearnCollector& PCBLearnCollector::operator=(PCBLearnCollector&&) noexcept = default;
PCBLearnCollector::~PCBLearnCollector() = default;

// A move leaves `impl` null, so this method and `write` test it before they use it.
bool PCBLearnCollector::update(const char* arg) {
    return impl != nullptr && impl->update(arg);
}

bool PCBLearnCollector::write(const char* root) {
    return impl != nullptr && impl->write(root);
}
