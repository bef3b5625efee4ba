#pragma once
// The builds of the rebuilt statistics for the instruction sets of a
// processor. CMake compiles one folder for the target
// processor: processore/x86_64/ on amd64, processore/generico/ elsewhere
// (the plain builds only). Every function gives nullptr for a level the
// folder has no build of: the caller then takes its plain build.

#include "core/RicostruzioneBit.h"
#include "core/StatisticheRicostruite.h"

#include <cstdint>

namespace karvel::processore
{

// The highest level this processor runs.
LivelloIstruzioni livelloMacchina();

using FunzioneGruppi = void (*)(char *out, const ricostruzione::BitEstrazioni &bit, const ricostruzione::Membri &membri);
FunzioneGruppi gruppi(LivelloIstruzioni livello);

using FunzioneAmbi = void (*)(const Estrazioni &archivio, ricostruzione::CelleAmbi &celle);
FunzioneAmbi ambi(LivelloIstruzioni livello);

} // namespace karvel::processore
