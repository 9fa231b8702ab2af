#pragma once

// A learn blob is a LearnStage, a LearnInfo, and then the record of that stage. Here are the first
// two, and the head that the three stage records share.

#include "Encoding.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// A blob with any other value ends after its LearnInfo.
enum class LearnStage : std::int32_t { One = 1, Two = 2, Three = 3 };

struct LearnInfo {
    std::int32_t cameraId = 0;
    /// The first two names choose the station's learn folder.
    std::string name1;
    std::string name2;
    std::string name3;
};

template <>
struct Encoding<LearnInfo>
    : Members<&LearnInfo::cameraId, &LearnInfo::name1, &LearnInfo::name2, &LearnInfo::name3> {};

/// Which file a record was last loaded from, so that an unchanged file is not loaded twice.
struct FileLoadState {
    bool loaded = false;
    std::string filePath;
    std::string lastWriteTime;
};

template <>
struct Encoding<FileLoadState>
    : Members<&FileLoadState::loaded, &FileLoadState::filePath, &FileLoadState::lastWriteTime> {};

enum class LearnIdGroupKind : std::int32_t {};

/// A group of cameras.
struct LearnIdGroup {
    bool contains(int id) const {
        return std::find(cameraIds.begin(), cameraIds.end(), id) != cameraIds.end();
    }

    LearnIdGroupKind groupKind{};
    std::int32_t refCameraId = 0;
    std::vector<int> cameraIds;
    /// Not encoded.
    std::int32_t groupValue = 1;
};

template <>
struct Encoding<LearnIdGroup>
    : Members<&LearnIdGroup::groupKind, &LearnIdGroup::refCameraId, &LearnIdGroup::cameraIds> {};

/// How a camera's learning went; each stage has its own use for the number.
enum class LearnRecordState : std::int32_t {};

struct LearnRecordHead {
    FileLoadState loadState;
    LearnIdGroup groupA;
    LearnIdGroup groupB;
    LearnRecordState state{};
};

template <>
struct Encoding<LearnRecordHead> : Members<&LearnRecordHead::loadState, &LearnRecordHead::groupA,
                                           &LearnRecordHead::groupB, &LearnRecordHead::state> {};
