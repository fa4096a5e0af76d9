// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

struct FrameRecord;

// A number for what a queued drawable shows and where: equal numbers mean
// the same pixels, so a frame may keep whatever did not change. A sprite is
// read by its picture, rectangle, colour and transform; a text by its font,
// size, style, colours, spacing, transform and string; a numbered drawable
// by its owner's number. Each also by the drawable and its layer.
class LookSignatures {
public:
    // The look of a record whose drawable has been read for what it is.
    std::uint64_t of(const FrameRecord& record);

private:
    // A drawable of another kind has nothing to compare it by: each gets a
    // number of its own, so it never matches.
    std::uint64_t otherCounter = 0;
};
