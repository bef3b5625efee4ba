#pragma once
// The one run of the case methods (OMBRA SOMMA, OMBRA TEMPLARE and the methods
// made the same way). A run is four phases: the method's search finds its
// cases, the run sorts them by date (newest first) and handles them oldest
// first; for each case the method derives its forecast and the report
// sections write the case block; after the last case the run writes the end
// markers and the general statistics.
//
// A method is one object (MetodoCorsa): its search, its forecast rule, its
// texts (FormatoReport) and its sections. Everything between the phases is
// typed; a line is made only for a list or a file.

#include "core/Archivio.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/common/motore/Progresso.h"
#include "methods/common/motore/StatisticheMetodo.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace karvel
{

// The outcome class of a case.
enum class EsitoCaso { InGioco, Negativo, Positivo };

// A case of a method: a draw, its two wheels, up to four numbers with their positions.
struct CasoMetodo {
    int storico = 0;
    QString data;                    // dd/mm/yyyy as stored
    std::array<int, 2> ruote{};      // wheel A, wheel B
    std::array<int, 4> numeri{};     // the case numbers, in the method's order
    std::array<int, 4> posizioni{};  // their positions; (0) and (1) are those of ambata determinata
    QString riga;                    // the case line of the hidden list (and of a work file)
    std::optional<EsitoCaso> classe; // a method that files its cases before the report: its class
};

// What a case yields: six slots, 0 = empty. Slots 0 and 1 are the ambate,
// the non-zero slots from 2 on the abbinamenti, every non-zero slot the lunghetta.
struct PrevisioneMetodo {
    std::array<int, 6> numeri{};
    int quanti() const;
    // The non-zero slots, in slot order.
    std::vector<int> lunghetta() const;
};

// The repeats of the three pairs (0,1), (2,3), (4,5) of a forecast, in this
// order: the third pair equal to the second is emptied; the second equal to
// the first takes the third's place; the third equal to the first is emptied.
void scartaCoppieRipetute(std::array<int, 6> &numeri);

// The indexes of `casi` by the date of each case, oldest first or, with
// `recentiPrima`, newest first; the cases of one date keep their order.
std::vector<std::size_t> ordinePerData(const std::vector<CasoMetodo> &casi, bool recentiPrima);

// The parameters of a run, read once from the window.
struct ParametriCorsa {
    int mesi = 60;
    int colpi = 18;
    QString testoMesi = QStringLiteral(" 60"); // the months box as shown: the statistics quote it
    QChar separatoreDecimale = QLatin1Char(',');
};

// The period a search works on.
struct PeriodoCorsa {
    int prima = 0;  // first storico
    int ultima = 0; // last storico
};

// One line of a count block of the general statistics: its label and the
// counter it shows.
struct VoceStatistica {
    const char *etichetta;
    int32_t (*valore)(const StatisticheMetodo &);
};

// A count block of the general statistics: its title, underlined, then its lines.
struct BloccoConteggi {
    QString titolo;
    std::vector<VoceStatistica> voci;
};

// The lines the methods' count blocks share.
namespace voci
{
extern const VoceStatistica AmbiRuotaSecca;     // Ambi su ruota secca
extern const VoceStatistica AmbiTutte;          // Ambi su TUTTE
extern const VoceStatistica AmbiTutteNazionale; // Ambi su tutte e Nazionale (the same counter)
extern const VoceStatistica AmbettiSecca;       // Ambetti su ruota secca
extern const VoceStatistica AmbettiTutte;       // Ambetti su TUTTE
extern const VoceStatistica AmbiFisse;          // the lunghetta on the fixed wheels, by sorte
extern const VoceStatistica TerniFisse;
extern const VoceStatistica QuaderneFisse;
extern const VoceStatistica CinquineFisse;
extern const VoceStatistica AmbiNazionale; // the lunghetta on NAZIONALE
extern const VoceStatistica TerniNazionale;
extern const VoceStatistica AmbettiNazionale;
} // namespace voci

// GIOCO DI AMBO E AMBETTO: ambi and ambetti on the case wheel, with `tutte`
// also on the other wheels.
BloccoConteggi bloccoAmboAmbettoRuote(bool tutte);

// How the pairs of the ambo and ambetto analysis are made from the forecast.
enum class CoppieAmbi {
    AmbateConAbbinamenti, // slot 0 with each of slots 2.., then slot 1 with each
    PrimaAmbataDue,       // slot 0 with slot 2, slot 0 with slot 3
    TutteLeCoppie,        // every pair i < j of the non-zero slots
    AbbinamentiTraLoro,   // slot 0 with slot 2, slot 0 with slot 3, slot 2 with slot 3
    Ambate,               // slot 0 with slot 1
};

// The wheels the ambo or the ambetto analysis scans, ascending.
enum class RuoteCoppie {
    Tutte,   // 1..10
    DelCaso, // the two case wheels (in the case's order)
    InGioco, // the case wheels with their twin and diametral wheels (RuoteInGioco)
};

// How the abbinamenti text of the case head is written.
enum class TestoAbbinamenti {
    Abbinamenti,       // the slots from 2 on joined by " -"
    CoppiePrimaAmbata, // N1 -N3 e N1 -N4
    Lunghetta,         // every number joined by " -"
    Ambate,            // N1 -N2: the two ambate (also when they are the whole forecast)
};

// The count blocks of the sum methods (SOMMA, TEMPLARE): ambo and ambetto,
// lunghetta on the fixed wheels and NAZIONALE, lunghetta on all the wheels.
std::vector<BloccoConteggi> blocchiStatisticheStandard();

// Shortest period a run takes, in months.
inline constexpr int MesiMinimiCorsa = 2;

// Each method's texts and choices, from its table of differences.
struct FormatoReport {
    // The period: fewer months are refused (controllaCorsa).
    int mesiMinimi = MesiMinimiCorsa;
    // Case head.
    QString barreTitolo = QStringLiteral("====================");
    QString prefissoRuote = QStringLiteral("Ruote in gioco: ");
    bool unaRuota = false; // the wheels line names the first case wheel only
    QString prefissoAmbate = QStringLiteral("Numeri in gioco per ambata: ");
    QString separatoreAmbate = QStringLiteral(" -");
    bool unaPosizione = false; // "sulla posizione:" P1 (one position)
    // After the positions: this title, then the play wheels of the case, each
    // name followed by " / " (RuoteInGioco); empty: neither line.
    QString titoloRuoteInGioco;
    // The abbinamenti and lunghetta lines of the head (and of the play-list block).
    bool abbinamentiELunghetta = true;
    TestoAbbinamenti abbinamenti = TestoAbbinamenti::Abbinamenti;
    QString nessunAbbinamento = QStringLiteral("Nessun numero da abbinare in questo caso");
    QString nessunaLunghetta = QStringLiteral("Nessun numero in lunghetta in questo caso");
    QString vinciteOttenute = QStringLiteral("V I N C I T E  O T T E N U T E:"); // empty: no line
    // Play-list block of a case in play: its title's left and right equals signs.
    QString barreGiocoSinistra = QStringLiteral("================");
    QString barreGiocoDestra = QStringLiteral("================");
    // Ambo, ambetto and lunghetta analysis.
    QString titoloAmbi = QStringLiteral("ANALISI AMBI E AMBETTI:");
    CoppieAmbi coppie = CoppieAmbi::AmbateConAbbinamenti;
    bool testAmbo = true;
    RuoteCoppie ruoteAmbi = RuoteCoppie::Tutte;
    RuoteCoppie ruoteAmbetti = RuoteCoppie::DelCaso;
    // The hits labelled by wheel ("Ambo secco        :", "Ambo su tutte     :",
    // "Ambetto su tutte  :"); otherwise every ambo is "Ambo              :".
    // A hit is secco on a case wheel, and on every wheel of RuoteCoppie::InGioco.
    bool etichetteCoppie = false;
    bool copiaInGioco = true;  // ambo and ambetto lines of a case in play also go to the play list
    QString nessunAmboAmbetto; // after the ambetto test when nothing was found; empty: no line
    QString titoloFisse = QStringLiteral("Analisi lunghetta su ruote fisse e Nazionale per sorte di AMBO e superiore:");
    bool nazionaleFisse = true; // the fixed wheels include NAZIONALE
    QString titoloTutte = QStringLiteral("Analisi lunghetta su TUTTE per terno, quaderna e cinquina"); // empty: none
    QString separatoreSequenza;                                                                        // "" or " -"
    // The NAZIONALE section: the lunghetta on NAZIONALE, then the ambetti of
    // the pairs of coppieNazionale on it; empty title: no section.
    QString titoloNazionale;
    QString separatoreNazionale;
    CoppieAmbi coppieNazionale = CoppieAmbi::AbbinamentiTraLoro;
    // End of run.
    QString fineGioco = QString(26, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(27, QLatin1Char('='));
    QString fineAnalitica = QString(30, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(31, QLatin1Char('='));
    // The four-line notice in the play list when no forecast is in play (at its
    // end; with `perClasse` at its top, before the cases in play).
    bool bloccoNessunaPrevisione = true;
    // The case lines of List1Shadow(0) by date, newest first; false: in the order found.
    bool casiPerData = true;
    // The phases the status line tells besides the search: the date sort of
    // the run (with casiPerData) and the walk over the cases.
    bool faseOrdinamento = false;
    bool faseAnalisi = false;
    // The ambata section lists each occurrence (List4Shadow(0), the observer);
    // false when the method's classification has listed them.
    bool sortiteNelReport = true;
    // The report walked class by class (in play, negative, positive), each
    // class from its oldest case and numbered afresh, after the method has
    // filed every case (MetodoCorsa::classifica) (VEnTO).
    bool perClasse = false;
    QString chiusuraClasse;     // closes the list of each class; empty: none
    QString intestazioneClasse; // opens the list of each class; empty: none
    QString nessunNegativo;     // before the negative class's closer when it has no case; empty: none
    // The general statistics: the summary and the ambata block with its delay
    // lines, then these count blocks; each block's title underlined with dashes or not.
    std::vector<BloccoConteggi> statistiche = blocchiStatisticheStandard();
    bool titoliSottolineati = true;
};

// The lists of a run, by the role they play in the window.
struct RisultatoCorsa {
    bool completata = false;
    QStringList gioco;     // the play list (List2(0))
    QStringList generale;  // STATISTICA GENERALE (List3(0))
    QStringList analitica; // STATISTICA ANALITICA (List3(1))
    // With FormatoReport::perClasse the blocks of the in-play cases go to
    // `gioco`, of the negative and positive ones to these two.
    QStringList bloccoNegativi;      // CASI CON AMBATA NON SORTITA
    QStringList bloccoPositivi;      // CASI CON AMBATA SORTITA
    QStringList casi;                // case lines in date order, newest first (List1Shadow(0))
    QStringList casiPerSpia;         // the first case of each spy number, when the method keeps them (List1Shadow(1))
    QStringList ambateSortite;       // one line per ambata occurrence, newest on top (List4Shadow(0))
    QStringList casiPositivi;        // List4Shadow(1)
    QStringList casiInGioco;         // List6Shadow(0)
    QStringList casiNegativi;        // List6Shadow(1)
    QStringList ambiDaAnalizzare;    // pairs of the last case (List5Shadow(1))
    QStringList ambettiUltimaCoppia; // ambetti of the last pair analysed (List5Shadow(0))
    QString stato;                   // Text3 after the run
    QString avviso;                  // a failure of the observer, for the notice
    QString dataInizio, dataFine;
    StatisticheMetodo statistiche;

    // The list of the blocks of a class, with FormatoReport::perClasse.
    QStringList &listaClasse(EsitoCaso classe);
};

// Everything a report section needs of the case being handled.
struct ContestoCaso {
    const Estrazioni &archivio;
    const FormatoReport &formato;
    const CasoMetodo &caso;
    const PrevisioneMetodo &previsione;
    int numeroPrevisione = 0; // 1 = the first case handled
    int colpi = 0;
    int limiteInGioco = 0; // a case above it has fewer than `colpi` draws after it
    RisultatoCorsa &risultato;
    QStringList &blocco; // the list the case block goes to
    bool ambataSortita = false;
    // Lines 2 to 6 of the head (to 4 without abbinamenti and lunghetta), kept for the play-list block.
    QStringList testa;

    bool inGioco() const { return caso.storico > limiteInGioco && !ambataSortita; }
    // The draw `storico`; a draw of zeros past the archive.
    const RecordEstrazione &estrazione(int storico) const { return estrazioneOZero(archivio, storico); }
    // Draws examined after the case: `colpi`, fewer at the end of the archive.
    int colpiDisponibili() const;
};

// What a method's classification works with (FormatoReport::perClasse).
struct ContestoClassifica {
    const Estrazioni &archivio;
    int colpi = 0;
    int limiteInGioco = 0; // a case above it has fewer than `colpi` draws after it
    RisultatoCorsa &risultato;
};

// Told of what a run writes beside its lists (TEMPLARE's work files).
class OsservatoreCorsa
{
public:
    virtual ~OsservatoreCorsa() = default;
    // The case lines in date order, newest first, before the first case is handled.
    virtual void casiOrdinati(const QStringList &) {}
    // One ambata occurrence (its 20-character line).
    virtual void ambataSortita(const QString &) {}
    // A positive case (its 22-character line).
    virtual void casoPositivo(const QString &) {}
    // The run has ended; a notice when what the observer keeps could not be written.
    virtual std::optional<QString> concludi() { return std::nullopt; }
};

// One piece of the case block.
class SezioneCaso
{
public:
    virtual ~SezioneCaso() = default;
    virtual void scrivi(ContestoCaso &c, OsservatoreCorsa *osservatore) const = 0;
};

// The sections every case method can take.
std::unique_ptr<SezioneCaso> sezioneTestaCaso();      // title, wheels, ambate, positions, abbinamenti, lunghetta
std::unique_ptr<SezioneCaso> sezioneAmbata();         // ANALISI AMBATE on the two case wheels
std::unique_ptr<SezioneCaso> sezioneEsito();          // in play / positive / negative, the play-list block
std::unique_ptr<SezioneCaso> sezioneAmbiAmbetti();    // ambo and ambetto on given wheels
std::unique_ptr<SezioneCaso> sezioneLunghettaFisse(); // lunghetta on the case wheels (and NAZIONALE)
std::unique_ptr<SezioneCaso> sezioneLunghettaTutte(); // lunghetta on the ten wheels
std::unique_ptr<SezioneCaso> sezioneNazionale();      // lunghetta and ambetti on NAZIONALE
// With FormatoReport::perClasse: closes the ambata analysis of a case in play
// ("PREVISIONE IN CORSO!!") or negative ("Nessuna ambata estratta entro il periodo :(").
std::unique_ptr<SezioneCaso> sezioneChiusuraCaso();

// The 20-character line of an ambata occurrence (List4Shadow(0)): case draw,
// wheel, ambata, the number drawn, its position, and the position of the case
// number of the ambata's slot (slot 0: the first wheel's, 1: the second's).
QString rigaAmbataSortita(const CasoMetodo &caso, int ruota, int ambata, int posizione, int slot);

// A case method.
class MetodoCorsa
{
public:
    virtual ~MetodoCorsa() = default;
    virtual const FormatoReport &formato() const = 0;
    // The cases of the period, in the order found (the run sorts them).
    // `progresso` takes the search's own steps.
    virtual std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo,
                                          Avanzamento &progresso) const = 0;
    // The cases the run analyses out of those found (in the order found, after
    // their lines went to RisultatoCorsa::casi), and the lines of a second case
    // table the method keeps. Default: every case, no second table. A method
    // whose cases are listed by date (FormatoReport::casiPerData) keeps them all.
    virtual std::vector<CasoMetodo> casiAnalizzati(std::vector<CasoMetodo> trovati, QStringList &secondaTabella) const;
    virtual PrevisioneMetodo previsione(const CasoMetodo &caso) const = 0;
    // The sections of a case block, in order.
    virtual const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const = 0;
    // The list a case's block goes to; default the analytic tab, with
    // FormatoReport::perClasse the list of the case's class.
    virtual QStringList &bloccoCaso(RisultatoCorsa &r, const CasoMetodo &caso) const;
    // With FormatoReport::perClasse: files every case (`casi` in the order
    // found) in its class (CasoMetodo::classe, an EsitoCaso), fills the
    // outcome lists and counters and the ambata occurrences. Called once the
    // cases are sorted, before the first block.
    virtual void classifica(std::vector<CasoMetodo> &casi, ContestoClassifica &contesto) const;
};

// The sections of the sum methods (SOMMA, TEMPLARE): head, ambata, outcome,
// ambo and ambetto, lunghetta on the fixed wheels and on all.
std::vector<std::unique_ptr<SezioneCaso>> sezioniStandard();

// Largest colpi a run takes: a colpo is written in three characters.
inline constexpr int MassimoColpiCorsa = 999;

// Why a run cannot start, as the notice says it; nothing when it can: months
// from `mesiMinimi` (the method's FormatoReport::mesiMinimi) to the month index,
// colpi from 1 to MassimoColpiCorsa. Colpi below 1 and, in most windows, months
// of 1 or less are the window's silent stops (checked before).
std::optional<QString> controllaCorsa(const ParametriCorsa &parametri, const Estrazioni &archivio, const IndiceMesi &indice,
                                      int mesiMinimi = MesiMinimiCorsa);

// The run. The parameters must have passed controllaCorsa. `progresso` gets
// the search's steps, then the cases (k of K), and the phases the method's
// format names (the window has shown the search's own before the run).
RisultatoCorsa eseguiCorsa(const MetodoCorsa &metodo, const ParametriCorsa &parametri, const Estrazioni &archivio,
                           const IndiceMesi &indice, OsservatoreCorsa *osservatore = nullptr,
                           Avanzamento &progresso = senzaAvanzamento());

// The validity line of Text3 after a run.
QString testoGiocateValide(int colpi);

} // namespace karvel
