// SPDX-License-Identifier: MIT
#pragma once

#include "audio/SoundBank.h"

// Tests ask whether the game started an effect, never whether the device is
// still playing it: the device plays on its own clock, and under load a short
// effect is over before a slow frame ends.
inline bool started(const SoundEntry& entry) { return entry.starts > 0; }

// Stops every voice of the bank and forgets that any was started.
inline void hush(SoundBank& bank) {
    for (int i = 0; i < Sfx::Count; ++i) {
        SoundEntry& entry = bank.sound(i);
        entry.sound.stop();
        entry.starts = 0;
    }
}
