#pragma once

// What a station's cameras would send, one blob each.

#include <opencv2/core.hpp>

#include <vector>

/// Two cameras score the products Mainboard and Backplane; a third has sent nothing.
std::vector<cv::Mat> classifyBlobs();

/// Two cameras have each seen a piece of one long scratch, and one of them a small flaw as well.
std::vector<cv::Mat> panelBlobs();
