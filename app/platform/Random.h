#pragma once
// Random numbers for the random colour command, which reseeds from the clock each
// time; tests install a scripted source instead.

#include "core/mainwindow/TemporaryColors.h"

namespace pigmora::platform {

int DrawRandom(int lo, int hi);
void ReseedRandomFromClock();
// Installs the source of every draw from now on (empty restores the clock-seeded
// one); returns the source installed before.
pigmora::RandomInRange SetRandomSource(RandomInRange source);

}  // namespace pigmora::platform
