// SPDX-License-Identifier: MIT
#include "render/PlantedFault.h"

void PlantedFault::afterReading(FrameRecords& records, const pixelRects::Mapping& mapping) const {
    // Recomputes each reach with no smoothing margin, replacing the reach the reader took.
    if (fault != Fault::NoFilterPadding) return;
    for (FrameRecord& record : records) record.reach = reachOf(record, mapping, pixelRects::NoPadding);
}

void PlantedFault::beforeDrawing(FrameRecords& records, bool everything) const {
    // Applies only when part of the target is drawn; a whole-target draw keeps the layer.
    if (fault != Fault::SkipLayer || everything) return;
    for (FrameRecord& record : records)
        if (record.entry.layer == faultLayer) record.reach = {};
}

void PlantedFault::beforeRecording(FrameRecords& records) const {
    if (fault != Fault::ForgetOldPixels) return;
    // With empty reaches, the next frame's comparison finds no old place to draw again.
    for (FrameRecord& record : records) record.reach = {};
}
