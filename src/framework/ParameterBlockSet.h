#pragma once

#include "framework/ParameterBlockData.h"

#include <cstddef>
#include <vector>

// The blocks of several controls, in order.
class ParameterBlockSet
{
public:
    ParameterBlockSet() = default;
    virtual ~ParameterBlockSet() = default;
    ParameterBlockSet(const ParameterBlockSet&) = default;
    ParameterBlockSet& operator=(const ParameterBlockSet&) = default;

    void add(const ParameterBlockData& block) { blocks.push_back(block); }
    int size() const { return (int) blocks.size(); }
    // A copy of the block at index; throws std::out_of_range outside the set.
    ParameterBlockData get(int index) const { return blocks.at((std::size_t) index); }
    // Removes the block at index, keeping the order; an index outside does nothing.
    void remove(int index);

    const std::vector<ParameterBlockData>& getBlocks() const { return blocks; }

private:
    std::vector<ParameterBlockData> blocks;
};
