#pragma once

#include "LearnHead.h"

/// One stage's records from all cameras; `infos[i]` came in the same blob as `results[i]`.
template <class Record>
struct LearnStageSet {
    /// The stage was reconciled. Only a valid set is written, and it is never empty.
    bool valid = false;
    std::vector<LearnInfo> infos;
    std::vector<Record> results;
};
