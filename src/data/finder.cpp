#include "finder.h"

#include "generated/finder_table.h"
#include "states.h"

namespace skylore::data {

// The state list's positions index the generated blocks.
static_assert(finder_table::kBlockCount == kStateCount, "one Finder block per state");

StateBlock stateBlock(int position)
{
    if (position < 0 || position >= finder_table::kBlockCount)
        return {nullptr, -1};
    const finder_table::BlockRange& block = finder_table::kBlocks[position];
    return {finder_table::kRows + block.first, static_cast<std::int16_t>(block.count - 1)};
}

} // namespace skylore::data
