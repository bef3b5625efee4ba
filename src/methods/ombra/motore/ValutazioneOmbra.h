#pragma once
// The case evaluation of the OMBRA search: for every rule (source wheel,
// position, increment 1..90) the number of cases whose shadow pair came out
// on a play wheel within the play window (ContaEsiti), the rules that reach a
// threshold (its text read into a least count, SogliaOmbra), their pair on the
// newest case, and the appearances of each listed pair over all play windows.
//
// The numbers of the play wheels are taken once per draw as a 91-bit set and
// once per case as the union over its play window, so a count costs one test
// per rule and case; the counts do not depend on the threshold, so every
// lowering of the threshold reuses them.

#include "ParametriOmbra.h"
#include "core/Avanzamento.h"

#include <QStringList>
#include <array>
#include <bitset>
#include <functional>
#include <vector>

namespace karvel
{

using NumeriUsciti = std::bitset<91>;

// count(w, p, i) for wheel 1..11, position 1..5, increment 0..90 (increment 0 stays 0).
class ConteggiOmbra
{
public:
    int conteggio(int ruota, int posizione, int incremento) const { return valori_[indice(ruota, posizione, incremento)]; }
    void aggiungi(int ruota, int posizione, int incremento) { ++valori_[indice(ruota, posizione, incremento)]; }

private:
    static std::size_t indice(int ruota, int posizione, int incremento)
    {
        return static_cast<std::size_t>(((ruota - 1) * 5 + (posizione - 1)) * 91 + incremento);
    }
    std::array<int, 11 * 5 * 91> valori_{};
};

// Where the lines of the trace go.
using TracciaOmbra = std::function<void(const QString &riga)>;

// The numbers of the ticked wheels in one draw.
NumeriUsciti numeriInGioco(const RecordEstrazione &estrazione, const std::array<bool, 12> &ruote);

// ContaEsiti over the case table (slots 1..M+1, the first 0 ends it).
// `avanzamento` is told of every case.
ConteggiOmbra contaEsiti(const Estrazioni &archivio, const ContestoOmbra &contesto, const std::vector<int> &tabellaCasi,
                         const TracciaOmbra &traccia = {}, Avanzamento &avanzamento = senzaAvanzamento());

// The rules whose count, as the result text shows it, is at least `minimo`,
// in wheel, position, increment order (increment 0 included).
std::vector<RegolaTrovata> regoleSoglia(const ConteggiOmbra &conteggi, int minimo);

// N of each rule on the newest case.
void numeriSulCasoRecente(const Estrazioni &archivio, const ContestoOmbra &contesto, std::vector<RegolaTrovata> &regole,
                          const CasoOmbra &recente);

// The appearances of each rule's pair over the play windows of all cases (CalcolaFreqAmbate).
void apparizioniDelleCoppie(const Estrazioni &archivio, const ContestoOmbra &contesto, std::vector<RegolaTrovata> &regole,
                            const std::vector<CasoOmbra> &casi);

// The pair of N as the rows show it: N right-aligned in 3, its partner Vertibile(N) in 3.
QString testoNumeriOmbra(int numero);

// The lines of the rules. List3: name in 10, position in 3, increment in 4,
// ": ", the result text (count right-aligned in 3, "/" and M left-aligned in
// 3). List4: with the pair of N. List5: with that pair again and the appearances in 4.
struct RigheRegole {
    QStringList risultato;
    QStringList coppie;
    QStringList frequenze;
};
RigheRegole righeRegole(const std::vector<RegolaTrovata> &regole, int mesi);

} // namespace karvel
