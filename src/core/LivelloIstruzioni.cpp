/*
 * Picks the instruction level once per run. It uses the processor's own level, lowered to the
 * level named by KARVEL_ISTRUZIONI when that name is known and the processor has it.
 */
#include "LivelloIstruzioni.h"

#include "core/processore/Processore.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>

namespace karvel
{

LivelloIstruzioni livelloIstruzioniMacchina()
{
    return processore::livelloMacchina();
}

bool livelloDaNome(const char *nome, LivelloIstruzioni &livello)
{
    static constexpr struct {
        const char *nome;
        LivelloIstruzioni livello;
    } kNomi[] = {{"base", LivelloIstruzioni::Base}, {"popcnt", LivelloIstruzioni::Popcnt}, {"avx512", LivelloIstruzioni::Avx512}};
    for (const auto &n : kNomi)
        if (nome && std::strcmp(nome, n.nome) == 0) {
            livello = n.livello;
            return true;
        }
    return false;
}

LivelloIstruzioni livelloIstruzioniScelto()
{
    // A function-local static: the variable is read and any warning printed only on the first
    // call.
    static const LivelloIstruzioni livello = [] {
        const LivelloIstruzioni macchina = livelloIstruzioniMacchina();
        const char *nome = std::getenv("KARVEL_ISTRUZIONI");
        if (!nome || !*nome)
            return macchina;
        LivelloIstruzioni chiesto = macchina;
        if (!livelloDaNome(nome, chiesto))
            qWarning("KARVEL_ISTRUZIONI=%s: not a level (base, popcnt, avx512)", nome);
        else if (chiesto > macchina)
            qWarning("KARVEL_ISTRUZIONI=%s: this processor lacks it", nome);
        // Comparison follows declaration order, Base < Popcnt < Avx512. An unknown name leaves
        // chiesto at the machine's level.
        return chiesto > macchina ? macchina : chiesto;
    }();
    return livello;
}

} // namespace karvel
