#pragma once

#include "Buckets.h"

/// Gives the defects the ids 1, 2, 3 ... bucket by bucket, and lists them in that order.
std::vector<const PCBDefectBase*> numberDefects(const Buckets& buckets);

/// Largest area first, and areas that are not a number last. Equals keep their order.
void orderByArea(std::vector<const PCBDefectBase*>& defects);
