#pragma once

#include "ClassifyRecords.h"

/// One product in one orientation, with its scores from all cameras.
struct PCBProductCandidate {
    std::string productName;
    std::string productSubName;
    bool rotate = false;
    std::vector<float> scores;
    float meanScore = 0.0f;
};

/// The candidates that have any score in a classified result, in order of first appearance.
std::vector<PCBProductCandidate> poolScores(const std::vector<PCBClassifyResult>& results);

/// The answer for the candidate with the highest mean, the first of equals. It is the default
/// answer if that mean is negative or no mean is a number.
PCBImageInfo chooseProduct(const std::vector<PCBProductCandidate>& summarys);
