/*
 * Forwards querier messages to the Tessaly log under one fixed tag.
 */
#pragma once

#include <orvalis/Tessaly.h>

inline void logQuerier(const std::string& message) {
    Tessaly::put("PCBPanelResultQuerierImpl", message);
}
