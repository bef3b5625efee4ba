// Processors without builds of their own: the plain builds only.

#include "core/processore/Processore.h"

namespace karvel::processore
{

LivelloIstruzioni livelloMacchina()
{
    return LivelloIstruzioni::Base;
}

FunzioneGruppi gruppi(LivelloIstruzioni)
{
    return nullptr;
}

FunzioneAmbi ambi(LivelloIstruzioni)
{
    return nullptr;
}

} // namespace karvel::processore
