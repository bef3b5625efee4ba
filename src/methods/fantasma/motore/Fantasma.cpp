/*
 * Computes the FANTASMA forecast for a month from the first extracted numbers on MILANO and NAPOLI
 * in that month's first draw. It formats the forecast as fixed-column lines and replays it over
 * past months of the archive. eseguiFantasma builds the current forecast from the newest month of
 * the index, then lists up to MesiVerifica months, newest first. For each listed month it rebuilds
 * the forecast from the storico read back out of the month line. It hands that forecast to
 * Verifica, which appends outcome lines to the result's sheets and counts hits in its totals. The
 * totals sheet is built last, from those counts.
 */
#include "Fantasma.h"

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "core/Metodi.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>
#include <set>

namespace karvel
{

namespace
{

// Wheel indices for MILANO and NAPOLI: the first extracted number on each feeds the forecast, and
// the ambata check searches only these two wheels.
constexpr int Milano = 5;
constexpr int Napoli = 6;

QString numero(int n)
{
    return QString::number(n);
}

QString nomeRuotaFantasma(int ruota)
{
    return NomiRuote(ruota, FormaNomiRuote::Spazio);
}

QString esito(int ruota, int colpo)
{
    return QStringLiteral(" sortito su ") + nomeRuotaFantasma(ruota) + QStringLiteral("dopo ") + numero(colpo) +
           QStringLiteral(" colpi.");
}

// True when n is among the five extracted numbers of that wheel in draw e; positions count from 1.
bool estrattoSu(const RecordEstrazione &e, int ruota, int n)
{
    for (int p = 1; p <= 5; ++p)
        if (e.numero(ruota, p) == n)
            return true;
    return false;
}

// A line of the pair list: "a - b k", the numbers in three columns each.
QString rigaCoppia(int a, int b, int tipo)
{
    // abbinamento_ reads a, b and the type back from columns 1, 6 and 10 (widths 3, 3 and 1,
    // counted from 1), so this layout and those reads must change together.
    return campoNumero(a, 3) + QStringLiteral(" -") + campoNumero(b, 3) + QLatin1Char(' ') + numero(tipo);
}

// The ambetti of the pair (p, q) as lines of the hidden list.
void aggiungiAmbetti(QStringList &coppie, int p, int q)
{
    // Each ambetto gets type 0, which abbinamento_ reports and counts only on MILANO and NAPOLI.
    for (const auto &[x, y] : ambettiCoppia(p, q))
        coppie << rigaCoppia(x, y, 0);
}

// The storico range of one month's draws. The forecast comes from primo, so every check runs from
// primo + 1 through ultimo inclusive.
struct Mese {
    int primo = 0;
    int ultimo = 0;
};

// Replays one month's forecast against the archive. It appends lines to schede[0] (MILANO, NAPOLI
// and the national wheel) and schede[1] (all wheels), and it adds to totali. It keeps references
// to the archive and the result, so both must outlive it.
class Verifica
{
public:
    Verifica(const Estrazioni &archivio, RisultatoFantasma &r) : archivio_(archivio), r_(r) {}

    // Both sheets get the separator and heading. The MILANO-NAPOLI sheet then gets all three
    // forecast lines, and the all-wheels sheet only the first two. The outcome banner follows,
    // then the ambate (MILANO-NAPOLI only), the two abbinamento blocks and the lunghetta
    // (MILANO-NAPOLI only). left(3) is the ordinal and mid(4, 15) is the month and year part as
    // RigaMese lays them out.
    void mese(const QString &rigaMese, Mese m, const PrevisioneFantasma &p, const QStringList &righe)
    {
        QStringList &mn = r_.schede[0];
        QStringList &tutte = r_.schede[1];
        const QString testa =
            QStringLiteral("Previsione numero:") + rigaMese.left(3) + QStringLiteral(" del mese di ") + rigaMese.mid(4, 15);
        for (QStringList *l : {&mn, &tutte})
            *l << QString(62, QLatin1Char('-')) << testa;
        mn << righe;
        tutte << righe.mid(0, 2);
        for (QStringList *l : {&mn, &tutte})
            *l << QStringLiteral("             >>>>>ESITO DELLE PREVISIONI:<<<<<");
        // Ambate: the first draw and wheel where each comes out.
        for (int ambata : {p.ambata1, p.ambata2})
            mn << ambata_(m, ambata);
        // Abbinamenti of each ambata: ambi on the ten wheels, ambetti on MILANO and NAPOLI.
        const QString abbinamenti = righe.value(1).mid(12, 30);
        abbinamento_(m, p.ambata1, p.abbinamenti,
                     QStringLiteral("Primo abbinamento  : ") + numero(p.ambata1) + QStringLiteral(" -") + abbinamenti);
        abbinamento_(m, p.ambata2, p.abbinamenti,
                     QStringLiteral("Secondo abbinamento: ") + numero(p.ambata2) + QStringLiteral(" -") + abbinamenti);
        lunghetta_(m, p, righe.value(2));
    }

private:
    const RecordEstrazione &estrazione(int storico) const { return estrazioneOZero(archivio_, storico); }

    // Draws are scanned from the second of the month, MILANO before NAPOLI at each draw, and the
    // method returns at the first hit, so each ambata counts at most once a month. The colpo is s
    // - primo: with primo 100 and a hit at 103, it reads "dopo 3 colpi".
    QString ambata_(Mese m, int ambata)
    {
        for (int s = m.primo + 1; s <= m.ultimo; ++s)
            for (int ruota : {Milano, Napoli})
                if (estrattoSu(estrazione(s), ruota, ambata)) {
                    ++r_.totali.ambate;
                    return QStringLiteral("Ambata: ") + numero(ambata) + QStringLiteral(" uscita su ") +
                           nomeRuotaFantasma(ruota) + QStringLiteral("dopo ") + numero(s - m.primo) + QStringLiteral(" colpi.");
                }
        return QStringLiteral("Ambata: ") + numero(ambata) + QStringLiteral(" non estratta.");
    }

    // A pair hits on every draw and every wheel 1 to 10 where both numbers are out, so one pair
    // can count several times in a month. Ambo hits go to the all-wheels sheet on any wheel and to
    // the MILANO-NAPOLI sheet only on those two wheels. Ambetto hits go only to the latter.
    void abbinamento_(Mese m, int ambata, const std::vector<int> &abbinamenti, const QString &titolo)
    {
        QStringList &mn = r_.schede[0];
        QStringList &tutte = r_.schede[1];
        mn << titolo;
        tutte << titolo;
        const QStringList coppie = RigheCoppie(ambata, abbinamenti);
        // The sizes are taken after the title, so the title alone does not count as an outcome
        // when choosing "Esito negativo".
        const auto primaMn = mn.size();
        const auto primaTutte = tutte.size();
        for (const QString &c : coppie) {
            const int a = valoreCampo(c, 1, 3);
            const int b = valoreCampo(c, 6, 3);
            const bool ambo = valoreCampo(c, 10, 1) == 1;
            for (int s = m.primo + 1; s <= m.ultimo; ++s) {
                const RecordEstrazione &e = estrazione(s);
                for (int ruota = 1; ruota <= 10; ++ruota) {
                    if (!estrattoSu(e, ruota, a) || !estrattoSu(e, ruota, b))
                        continue;
                    const bool mi_na = ruota == Milano || ruota == Napoli;
                    // left(8) keeps the "a - b" columns and drops the type digit.
                    const QString coda = c.left(8) + esito(ruota, s - m.primo);
                    if (ambo) {
                        if (mi_na) {
                            mn << QStringLiteral("Ambo   :") + coda;
                            ++r_.totali.ambiMilanoNapoli;
                        }
                        tutte << QStringLiteral("Ambo   :") + coda;
                        ++r_.totali.ambiTutte;
                    } else if (mi_na) {
                        mn << QStringLiteral("Ambetto:") + coda;
                        ++r_.totali.ambettiMilanoNapoli;
                    }
                }
            }
        }
        if (mn.size() == primaMn)
            mn << QStringLiteral("Esito negativo");
        if (tutte.size() == primaTutte)
            tutte << QStringLiteral("Esito negativo");
    }

    // The lunghetta is the set of both ambate and all abbinamenti, played on MILANO, NAPOLI and
    // the national wheel. For each draw of the month and each of these wheels, it counts how many
    // of the five extracted numbers are in the set. Two to five matches give a line and a count at
    // index quanti - 2: three matches give "Terno   :" and lunghetta[1].
    void lunghetta_(Mese m, const PrevisioneFantasma &p, const QString &riga)
    {
        static const std::array<QString, 4> etichette = {QStringLiteral("Ambo    :"), QStringLiteral("Terno   :"),
                                                         QStringLiteral("Quaderna:"), QStringLiteral("Cinquina:")};
        QStringList &mn = r_.schede[0];
        mn << riga;
        std::set<int> numeri = {p.ambata1, p.ambata2};
        numeri.insert(p.abbinamenti.begin(), p.abbinamenti.end());
        // 0 is removed so that a zero value can never count as a match.
        numeri.erase(0);
        bool uscita = false;
        for (int s = m.primo + 1; s <= m.ultimo; ++s) {
            const RecordEstrazione &e = estrazione(s);
            for (int ruota : {Milano, Napoli, RuotaNazionale}) {
                QString presi;
                int quanti = 0;
                for (int pos = 1; pos <= 5; ++pos) {
                    const int n = e.numero(ruota, pos);
                    if (numeri.count(n)) {
                        presi += QLatin1Char(' ') + numero(n);
                        ++quanti;
                    }
                }
                // With five positions, quanti is at most 5, so the index stays within 0 to 3.
                if (quanti < 2)
                    continue;
                mn << etichette[static_cast<std::size_t>(quanti - 2)] + presi + esito(ruota, s - m.primo);
                ++r_.totali.lunghetta[static_cast<std::size_t>(quanti - 2)];
                uscita = true;
            }
        }
        if (!uscita)
            mn << QStringLiteral("Esito negativo");
    }

    const Estrazioni &archivio_;
    RisultatoFantasma &r_;
};

} // namespace

// All ambo lines come first, in abbinamento order, then the ambetti of each abbinamento in the
// same order. No abbinamenti give an empty list.
QStringList RigheCoppie(int ambata, const std::vector<int> &abbinamenti)
{
    QStringList coppie;
    for (int x : abbinamenti)
        coppie << rigaCoppia(ambata, x, 1);
    for (int x : abbinamenti)
        aggiungiAmbetti(coppie, ambata, x);
    return coppie;
}

// ambata1 comes from the two numbers set side by side, brought into range by Fuori90; ambata2 is
// its vertibile. The candidates are milano - 10, napoli - 10 and 90 - ambata1, each with its
// vertibile. The set drops duplicates, zeros and both ambate, and sorts the rest ascending, so at
// most six remain. For example, a 0, such as n7 when ambata1 is 90, is dropped.
PrevisioneFantasma previsioneFantasma(int milano, int napoli)
{
    PrevisioneFantasma p;
    p.ambata1 = Fuori90(FigureAccostate(milano, napoli), ModoFuori90::Una);
    p.ambata2 = valoreVertibile(p.ambata1);
    const int n3 = Fuori90(milano - 10, ModoFuori90::Rialzo);
    const int n5 = Fuori90(napoli - 10, ModoFuori90::Rialzo);
    const int n7 = 90 - p.ambata1;
    std::set<int> candidati;
    for (int n : {n3, valoreVertibile(n3), n5, valoreVertibile(n5), n7, valoreVertibile(n7)})
        if (n != 0 && n != p.ambata1 && n != p.ambata2)
            candidati.insert(n);
    p.abbinamenti.assign(candidati.begin(), candidati.end());
    return p;
}

PrevisioneFantasma previsioneFantasma(const RecordEstrazione &primaDelMese)
{
    // Position 1 is the first extracted number of each wheel.
    return previsioneFantasma(primaDelMese.numero(Milano, 1), primaDelMese.numero(Napoli, 1));
}

// The labels are 12 columns wide; Verifica::mese relies on that width for the abbinamenti line.
// The lunghetta adds the " -" separator only when there are abbinamenti.
QStringList RighePrevisione(const PrevisioneFantasma &p)
{
    QStringList abb;
    for (int x : p.abbinamenti)
        abb << campoNumero(x, 3);
    const QString abbinamenti = abb.join(QStringLiteral(" -"));
    const QString ambate = campoNumero(p.ambata1, 3) + QStringLiteral(" -") + campoNumero(p.ambata2, 3);
    return {QStringLiteral("Ambate     :") + ambate, QStringLiteral("Abbinamenti:") + abbinamenti,
            QStringLiteral("Lunghetta  :") + ambate + (abbinamenti.isEmpty() ? QString() : QStringLiteral(" -") + abbinamenti)};
}

// The 25-column storico closes the line. eseguiFantasma reads it back from the last five columns,
// so the storico must fit in them.
QString RigaMese(int ordinale, const RecordEstrazione &primaDelMese)
{
    return campoNumero(ordinale, 3) + QLatin1Char(' ') + nomeMeseMetodo(primaDelMese.mese()) + QLatin1Char(' ') +
           campoTesto(QString::number(primaDelMese.anno()), 4) + campoNumero(primaDelMese.storico, 25);
}

QStringList righeMesi(const Estrazioni &archivio, const IndiceMesi &indice)
{
    QStringList out;
    const int n = static_cast<int>(indice.size());
    // k walks back from the newest index entry until MesiVerifica lines are taken, and the ordinal
    // n - k + 1 makes the newest month 1. With n = 70, k runs from 70 down to 11, giving 60 lines
    // numbered 1 to 60; with n = 3, three lines.
    for (int k = n; k >= 1 && k > n - MesiVerifica; --k) {
        const RecordEstrazione &primo = estrazioneOZero(archivio, indice[static_cast<std::size_t>(k - 1)].primo);
        out << RigaMese(n - k + 1, primo);
    }
    return out;
}

QString didascaliaMeseFantasma(const RecordEstrazione &ultima)
{
    return QStringLiteral("Sequenze valide per il mese di ") + nomeMeseMetodo(ultima.mese()) + QLatin1Char(' ') +
           QString::number(ultima.anno()) + QLatin1Char(':');
}

// An empty archive or index returns a default result. The i-th month line matches indice[n - i]
// because righeMesi wrote the months newest first. Each pass overwrites previsioneUltimaVerifica,
// so the oldest month checked is the one left. ultimo is capped at the archive size, so a month is
// not checked past the archive's size.
RisultatoFantasma eseguiFantasma(const Estrazioni &archivio, const IndiceMesi &indice)
{
    RisultatoFantasma r;
    if (archivio.empty() || indice.empty())
        return r;
    const int n = static_cast<int>(indice.size());
    r.previsione = RighePrevisione(previsioneFantasma(estrazioneOZero(archivio, indice.back().primo)));
    r.mesi = righeMesi(archivio, indice);

    Verifica verifica(archivio, r);
    for (int i = 1; i <= static_cast<int>(r.mesi.size()); ++i) {
        const RecordIndiceMese &rec = indice[static_cast<std::size_t>(n - i)];
        const QString &riga = r.mesi[i - 1];
        // The storico is taken from the line's last five columns, starting at size - 4 counted
        // from 1.
        const int storico = valoreCampo(riga, static_cast<int>(riga.size()) - 4, 5);
        const PrevisioneFantasma p = previsioneFantasma(estrazioneOZero(archivio, storico));
        r.previsioneUltimaVerifica = RighePrevisione(p);
        verifica.mese(riga, {rec.primo, std::min<int>(rec.ultimo, static_cast<int>(archivio.size()))}, p,
                      r.previsioneUltimaVerifica);
    }

    const TotaliFantasma &t = r.totali;
    auto voce = [](const char *testo, int valore) { return QString::fromLatin1(testo) + QString::number(valore); };
    r.schede[2] = {QStringLiteral("Analisi del metodo FANTASMA nel corso degli ultimi 60 mesi:"),
                   QStringLiteral("GIOCATE SU MILANO e NAPOLI"),
                   voce("Ambate estratte                 : ", t.ambate),
                   voce("Ambi vincenti su abbinamenti    : ", t.ambiMilanoNapoli),
                   voce("Ambetti vincenti su abbinamenti : ", t.ambettiMilanoNapoli),
                   QStringLiteral("GIOCATE SU TUTTE LE RUOTE:"),
                   voce("Ambi vincenti su abbinamenti    : ", t.ambiTutte),
                   QStringLiteral("GIOCO LUNGHETTA SU RUOTA NAZIONALE"),
                   voce("Ambi vincenti su lunghetta      : ", t.lunghetta[0]),
                   voce("Terni vincenti su lunghetta     : ", t.lunghetta[1]),
                   voce("Quaderne vincenti su lunghetta  : ", t.lunghetta[2]),
                   voce("Cinquine vincenti su lunghetta  : ", t.lunghetta[3])};
    return r;
}

// previsione is expected to hold the three lines of RighePrevisione; value() gives empty strings
// for any missing line. The abbinare line serves both the MILANO-NAPOLI and the all-wheels play.
QStringList PromemoriaGiocoFantasma(const QString &didascaliaMese, const QStringList &previsione)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::Fantasma);
    const QString abbinare =
        QStringLiteral("Abbinare le ") + previsione.value(0) + QStringLiteral(" con i seguenti ") + previsione.value(1);
    QStringList r;
    r << m.titolo + didascaliaMese << QString() << QStringLiteral("Le previsioni ricavate sono le seguenti:") << QString()
      << QStringLiteral("Per estratto sulle ruote di MILANO e NAPOLI:") << previsione.value(0) << QString()
      << QStringLiteral("Per gioco di ambo e/o ambetto sulle ruote di MILANO e NAPOLI:") << abbinare << QString()
      << QStringLiteral("Per gioco di ambo e terno sulle ruote di MILANO e NAPOLI e NAZIONALE:")
      << QStringLiteral("Giocare la ") + previsione.value(2) << QString()
      << QStringLiteral("Per gioco di ambo su TUTTE LE RUOTE :") << abbinare << QString() << rigaVersione() + m.codaPromemoria;
    return r;
}

} // namespace karvel
