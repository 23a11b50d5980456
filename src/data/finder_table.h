// Storage of the generated Airport Finder blocks (tools/finder/generate.mjs writes them).
#pragma once

#include "finder.h"

namespace skylore::data::finder_table {

constexpr int kRowCount = 17808;
constexpr int kBlockCount = 50;

struct BlockRange {
    int first;
    int count;
};

// All blocks back to back, in list position order.
extern const FinderRow kRows[kRowCount];
extern const BlockRange kBlocks[kBlockCount];

} // namespace skylore::data::finder_table
