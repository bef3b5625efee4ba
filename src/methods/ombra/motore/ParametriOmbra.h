#pragma once
// What the OMBRA search takes and what it gives back. Every parameter is a
// value the window reads once from its controls; the texts kept beside them
// are the boxes as typed, which the search writes back into its sentences.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "methods/common/motore/IndiceMesi.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace karvel
{

// The draw of the month that makes a case: 1..17 the k-th draw, 18 the last.
inline constexpr int EstrazioneUltima = 18;
// Rows of the detail and verification grids: the most colpi a search can play.
inline constexpr int MassimoColpiOmbra = 12;

// The minimum outcome, read from the threshold box ("j/M" as in its list, or
// whatever was typed there). A rule's result text (its count right-aligned in
// 3, "/" and M left-aligned in 3) reaches the threshold when it is not below
// the typed text compared as text: that comparison is read here once into
// counts, so the search compares numbers. A count of 1000 or more shows its
// first three digits in the result text and is compared as those.
struct SogliaOmbra {
    QString testo;              // as typed: the box shows it back, lowered when the search lowered it
    bool leggibile = false;     // after the blanks it starts with a digit
    int valore = 0;             // its number, which may not exceed the months
    int minimo = 1000;          // the least count (as its 3 columns show it) that reaches it; 1000 when none
    int partenza = 0;           // the number of its first 3 characters, the start of the lowering
    bool pariAbbassata = false; // lowered to t, a count of t still reaches it (the text after the 3rd character)

    static SogliaOmbra leggi(const QString &testo, int mesi);
    // The count as its 3 columns of the result text show it.
    static int conteggioMostrato(int conteggio);
    // Lowered to t: the least count that reaches it, and its text.
    int minimoAbbassata(int t) const { return pariAbbassata ? t : t + 1; }
    QString testoAbbassata(int t) const;
};

struct ParametriOmbra {
    int estrazioneScelta = 1;
    int mesi = 60;
    int colpi = 9;
    QString testoColpi = QStringLiteral("  9"); // the colpi box as it reads: the caption quotes it
    SogliaOmbra soglia;                         // the minimum outcome
    std::array<bool, 12> ruote{};               // ticked play wheels, index 1..11
    int estrazioni = 0;                         // draws the search may see (the draw-count field)
    bool unaRuotaAmmessa = false;               // settings record 70, I1 not 0
    // Takes the lines of the trace "Filelog.Txt" one by one; none when empty.
    std::function<void(const QString &riga)> traccia;
};

// The parameters as OMBRA CICLICA hands them over: months, monthly draw, the
// two wheels and colpi, the default threshold, the whole archive.
ParametriOmbra parametriOmbra(int mesi, int estrazioneScelta, int ruotaA, int ruotaB, int colpi, int estrazioniArchivio);

// The threshold list of M months: item j is j right-aligned in 3 and "/M"
// left-aligned in 3 (CaricaCombo3); empty for M below 1.
QStringList vociSoglia(int mesi);
// The default threshold: (M - 1) right-aligned in 3, "/" and M.
QString sogliaPredefinita(int mesi);

// "Prima" .. "Diciasettesima", "Ultima": the captions of the monthly-draw options.
QString captionEstrazioneScelta(int k);

// The values a search took, which the window's detail and verification reuse.
struct ContestoOmbra {
    int totale = 0; // draws the search saw (the archive, or the draw count)
    int mesi = 0;   // M
    int colpi = 0;
    int estrazioneScelta = 1; // k
    int ordinaleUltima = 0;   // ordinal in month of the last draw seen
    std::array<bool, 12> ruote{};
    std::array<int, 2> ruoteGioco{}; // the ticked wheels in order, 0 when absent
};

// A case of the search: the chosen draw of one month.
struct CasoOmbra {
    int numero = 0;  // 1 the oldest
    int storico = 0; // the case draw
    QString data;    // its date as the case line shows it, 10 characters
};
// The case line of List1 and List8: number in 4, storico in 5, a blank, the date.
QString rigaCasoOmbra(const CasoOmbra &caso);

// A rule: source wheel, position 1..5, increment 0..90.
struct RegolaOmbra {
    int ruota = 0;
    int posizione = 0;
    int incremento = 0;
};

// A rule that reached the threshold: its count, N (the rule on the newest
// case, whose pair is N and its partner) and the appearances of its pair over
// the play windows of all cases.
struct RegolaTrovata {
    RegolaOmbra regola;
    int conteggio = 0;
    int numero = 0;
    int apparizioni = 0;
};

// A pair of the ranking: the smaller and the larger number, the cases it would have won.
struct CoppiaOmbra {
    int minore = 0;
    int maggiore = 0;
    int punteggio = 0;
};
// The List9 line of a pair: "a  - b", the score and " volte su " M - 1.
QString rigaCoppiaOmbra(const CoppiaOmbra &coppia, int mesi);
// Its first 10 characters: the two numbers right-aligned in 3 around "  - ".
QString testoCoppiaOmbra(const CoppiaOmbra &coppia);

// A pair to play (none when the ranking has fewer than five) and its first
// outcome after the newest case.
struct GiocataOmbra {
    std::optional<CoppiaOmbra> coppia;
    bool uscita = false;
    int colpo = 0; // the first colpo with a match
    int ruota = 0; // the wheel named for it
};

enum class StatoRicercaOmbra {
    Completata, // every list filled
    Rifiutata,  // bad parameters: the notice says which, nothing computed
    Interrotta, // the case evaluation cannot run with these parameters
};

struct RisultatoOmbra {
    StatoRicercaOmbra esito = StatoRicercaOmbra::Rifiutata;
    QStringList avviso;     // the notice's three lines when not completed
    QString pulsanteAvviso; // its button caption, empty for the usual one

    ContestoOmbra contesto;
    IndiceMesi indiceMesi;        // the month index of the draws seen
    std::vector<int> tabellaCasi; // storico of each case, slots 1..M+1 (slot 0 unused)

    // What the search found, from which the lists below are written.
    std::vector<CasoOmbra> elencoCasi;        // oldest first
    std::vector<CasoOmbra> elencoCasiRecenti; // newest first, when the ranking ran (any rule found)
    std::vector<RegolaTrovata> regole;        // the rules that reached the threshold, in rule order
    std::vector<CoppiaOmbra> classifica;      // the distinct pairs, best first
    std::vector<GiocataOmbra> giocateOmbra;   // the five pairs to play

    QStringList casi;           // List1: the cases, oldest first
    QStringList righeRisultato; // List3: the rules that reached the threshold
    QStringList righeCoppie;    // List4: those rules with their pair on the newest case
    QStringList righeFrequenze; // List5 (and its copy List6): with the appearances of the pair
    QStringList punteggi;       // List2: every candidate pair with its score
    QStringList coppie;         // List9: the distinct pairs, best first
    QStringList giocata;        // List7: five pairs, each with its outcome line
    QStringList casiRecenti;    // List8: the cases, newest first

    QString soglia;                       // the threshold the last evaluation used
    std::optional<int> righeAbbassamento; // Label15: rows after the last lowering, when lowered
    QString didascalia;                   // Label4
    QString rigaGioco;                    // Label2(2)
    QString casiPossibili;                // Label5
    QString casoRecente;                  // Label14: the newest case line
    QString numeroFrequenze;              // Label17
    QString istruzioni;                   // Label23
};

// Record 70 of the settings file, read by the OMBRA window when it opens.
struct OpzioniOmbra {
    static constexpr int Record = 70;
    bool controlliTest = false; // I0 = 1: the test controls are shown
    bool ruotaSingola = false;  // I1 not 0: the search may run on one wheel
    // Reads record 70; a missing or short file reads as zeros.
    static OpzioniOmbra leggi(const CartellaProgramma &cartella);
};

} // namespace karvel
