#pragma once

// What a station's cameras would send, one blob each.

#include <opencv2/core.hpp>

#include <vector>

/// Two cameras score the products Mainboard and Backplane; a third has sent nothing.
std::vector<cv::Mat> classifyBlobs();

/// Two cameras have each seen a piece of one long scratch, and one of them a small flaw as well.
std::vector<cv::Mat> panelBlobs();

/// What two cameras have learned about Mainboard/top in stage 1, 2 or 3.
std::vector<cv::Mat> learnBlobs(int stage);
