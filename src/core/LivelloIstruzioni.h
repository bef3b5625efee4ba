#pragma once
// The instruction sets the rebuilt statistics are built for. Every level gives the same bytes; the plain one (Base) runs on every
// processor, the others where the processor has them (processore/).

namespace karvel
{

// Levels that saved less than a tenth of the rebuild's CPU time over the
// level below were removed (AVX2 for the groups, SSSE3 for the text reader).
enum class LivelloIstruzioni { Base, Popcnt, Avx512 };

// The highest level this processor runs (Base where there are no builds of its own).
LivelloIstruzioni livelloIstruzioniMacchina();

// The level in use: the machine's, or the one KARVEL_ISTRUZIONI names
// ("base", "popcnt", "avx512") when the machine has it; a level the
// machine lacks gives the machine's own, with a warning.
LivelloIstruzioni livelloIstruzioniScelto();

// The level named by a value of KARVEL_ISTRUZIONI; false when it names none.
bool livelloDaNome(const char *nome, LivelloIstruzioni &livello);

} // namespace karvel
