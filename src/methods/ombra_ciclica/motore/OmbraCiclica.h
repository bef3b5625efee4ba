#pragma once
// The OMBRA CICLICA run. The OMBRA search on one fixed pair of wheels gives
// five shadow pairs; the 4th extracted numbers of the two wheels in each case
// draw give a sixth pair. Every case of the period, newest first, joins each
// shadow pair with the sixth pair into a quartina, and the quartine and the
// sixth pair are followed over the 12 draws after the case, on the pair of
// wheels and on the ten traditional wheels.

#include "core/Archivio.h"
#include "core/Avanzamento.h"
#include "methods/ombra/motore/ParametriOmbra.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace karvel
{

struct ParametriCiclica {
    int coppiaRuote = 1;      // 1 BARI / CAGLIARI .. 5 TORINO / VENEZIA
    int estrazioneScelta = 1; // the case draw of each month: 1..17, 18 the last
    int mesi = 60;
    QString testoMesi = QStringLiteral("60"); // the months box as it reads: the statistics quote it
    int colpi = 9;                            // colpi of the OMBRA search
};

// Draws after a case that its quartine and its sixth pair are played for.
inline constexpr int ColpiCiclica = 12;

// "BARI / CAGLIARI" .. "TORINO / VENEZIA" for the pairs 1..5; empty outside.
QString captionCoppiaRuote(int coppia);

// The sixth pair of a case draw on the wheels A and B, and whether the case is
// valid: its first number, right-aligned in 3, must not be found as text in
// any of the shadow pairs as their line shows them ("a  - b", each in 3).
struct SestaCoppia {
    QStringList righe; // the four lines of the sixth pair (List2(3))
    QString testo;     // the two numbers, each right-aligned in 3, joined by "  - "
    int primo = 0;     // the two numbers
    int secondo = 0;
    bool valida = true;
};
SestaCoppia CalcolaSestaCoppia(const RecordEstrazione &caso, int ruotaA, int ruotaB, const std::vector<CoppiaOmbra> &coppieOmbra);

struct ContatoriCiclica {
    int valide = 0;
    int nonValide = 0;
    int ambateEstratte = 0;
    int esitiPositivi = 0;
    int senzaEsito = 0;
    std::array<int, 3> coppia{}; // ambi, terni, quaderne on the two wheels
    std::array<int, 3> tutte{};  // the same on the ten traditional wheels
};

struct RisultatoCiclica {
    // The OMBRA search did not complete: its notice (three lines), nothing else computed.
    bool completata = false;
    QStringList avviso;

    QStringList coppieOmbra;           // the five shadow pairs (List2(0))
    QStringList casiOmbra;             // the cases, newest first (List2(2))
    QStringList quartine;              // the quartine of the last case replayed (List2(1))
    QStringList sestaCoppia;           // the sixth pair of the last case replayed (List2(3))
    std::array<QStringList, 3> schede; // STATISTICA SU the pair, SU TUTTE, GENERALE
    QString captionScheda;             // "STATISTICA SU " and the pair
    QStringList giocate;               // the plays of the current case (List4)
    QString testoStato;                // Text1
    ContatoriCiclica contatori;
};

// Why the pair of wheels or the monthly draw cannot be used (the notice's
// three lines); nothing when both are in range.
std::optional<QStringList> controllaParametriCiclica(const ParametriCiclica &parametri);

// The replay of the cases that an OMBRA search of `parametri.mesi` months
// found: `coppieOmbra` its ranked pairs (at most the first five are used),
// `casiOmbra` its cases newest first. The parameters must have passed controllaParametriCiclica.
RisultatoCiclica RipetiCasiCiclica(const ParametriCiclica &parametri, const Estrazioni &archivio,
                                   const std::vector<CoppiaOmbra> &coppieOmbra, const std::vector<CasoOmbra> &casiOmbra);

// The whole run: the OMBRA search on the chosen pair of wheels, then the
// replay. Parameters out of range, or a search that cannot run, give its
// notice and nothing else. `avanzamento` follows the OMBRA search: case
// `valore` of `massimo` (months + 1).
RisultatoCiclica EseguiCiclica(const ParametriCiclica &parametri, const Estrazioni &archivio,
                               Avanzamento &avanzamento = senzaAvanzamento());

// The play reminder of Form73: status text, the caption of the chosen wheel pair, the play list List4.
QStringList PromemoriaGiocoCiclica(const QString &testoStato, const QString &coppiaRuote, const QStringList &listaGioco);

} // namespace karvel
