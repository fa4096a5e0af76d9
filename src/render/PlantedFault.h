// SPDX-License-Identifier: MIT
#pragma once

#include "render/FrameRecord.h"
#include "render/PixelRects.h"

// Faults the tests plant in the fast renderer, to prove that comparing its
// pictures with plain drawing catches each. A fault tampers with what one
// stage of a frame hands the next; the stages themselves know nothing of
// faults.
enum class Fault {
    None,
    ForgetOldPixels,  // a changed drawable's old place is not drawn again
    NoFilterPadding,  // places are taken without smoothing's margin
    SkipLayer,        // one layer is left out where a part is drawn again
};

class PlantedFault {
public:
    void plant(Fault planted, int layer = 0) {
        fault = planted;
        faultLayer = layer;
    }

    // The records as read: their places taken again without the margin.
    void afterReading(FrameRecords& records, const pixelRects::Mapping& mapping) const;
    // The records about to be drawn in a region (`everything` when it is the
    // whole target): the layer loses its places where only parts are drawn.
    void beforeDrawing(FrameRecords& records, bool everything) const;
    // The records about to be recorded for the next frame's comparison:
    // their places forgotten, so what changes or goes is not drawn again
    // where it was.
    void beforeRecording(FrameRecords& records) const;

private:
    Fault fault = Fault::None;
    int faultLayer = 0;
};
