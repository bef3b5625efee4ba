/*
 * Runs a method over the draw archive and writes its report. eseguiCorsa checks the parameters and
 * finds the period. It then asks the method for its cases and orders them. For each case it builds
 * a ContestoCaso and passes it through the method's sections in order. The sections share that
 * context: TestaCaso fills c.testa, which Esito later copies to the play list, and Ambata sets
 * ambataSortita, which Esito and ChiusuraCaso read, so Ambata must run before them. Every section
 * appends to the case's block and raises counters in the result's statistics, which
 * scriviStatistiche turns into the closing summary.
 */
#include "CorsaMetodo.h"

#include "core/Dominio.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/RuoteInGioco.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>

namespace karvel
{

namespace
{

// The fields of the report lines: numbers in 3 characters, draws and case numbers in 5.
CampoNumero r3(int x)
{
    return campo(x, 3);
}
CampoNumero r5(int x)
{
    return campo(x, 5);
}
// The wheel's name in 10 characters.
QString nomeRuotaDieci(int ruota)
{
    return NomiRuote(ruota, FormaNomiRuote::Dieci);
}

// Numbers as R3 joined by " -".
QString uniti(const std::vector<int> &numeri)
{
    // Reserves five characters per number: three digits and the two-character separator. For
    // example, {5, 12} gives "  5 - 12".
    QString t;
    t.reserve(static_cast<qsizetype>(5 * numeri.size()));
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (i > 0)
            t += u" -";
        t += r3(numeri[i]);
    }
    return t;
}

const QString NessunaVincita = QStringLiteral("Nessuna vincita.... :(");

// Chooses the label by the count of matched numbers; any count other than 2, 3 or 4 falls to the
// cinquina label.
QString vociSorte(int numeri)
{
    switch (numeri) {
    case 2:
        return QStringLiteral("Ambo              :");
    case 3:
        return QStringLiteral("Terno             :");
    case 4:
        return QStringLiteral("Quaderna          :");
    default:
        return QStringLiteral("Cinquina          :");
    }
}

// "<label><R3 a> -<R3 b> dopo<R3 colpo> estrazioni su <wheel>".
QString rigaCoppia(const QString &etichetta, int a, int b, int colpo, int ruota)
{
    return etichetta % r3(a) % u" -" % r3(b) % u" dopo" % r3(colpo) % u" estrazioni su " % nomeRuotaDieci(ruota);
}

// The pairs of a forecast, by the rule given.
std::vector<std::pair<int, int>> coppieDi(CoppieAmbi regola, const PrevisioneMetodo &previsione)
{
    // Zero slots are not skipped in these index-based rules, so the pairs use the slots as they
    // stand.
    const auto &n = previsione.numeri;
    const int quanti = previsione.quanti();
    std::vector<std::pair<int, int>> coppie;
    switch (regola) {
    // Pairs each of the two ambate with every abbinamento from slot 2 on. With four numbers this
    // gives (n0,n2), (n0,n3), (n1,n2) and (n1,n3).
    case CoppieAmbi::AmbateConAbbinamenti:
        if (quanti > 2)
            for (int ambata = 0; ambata < 2; ++ambata)
                for (int i = 2; i < quanti; ++i)
                    coppie.emplace_back(n[static_cast<std::size_t>(ambata)], n[static_cast<std::size_t>(i)]);
        break;
    // Pairs the first ambata with the numbers in slots 2 and 3.
    case CoppieAmbi::PrimaAmbataDue:
        if (quanti > 2) {
            coppie.emplace_back(n[0], n[2]);
            coppie.emplace_back(n[0], n[3]);
        }
        break;
    // Makes every unordered pair of the set numbers, so four numbers give six pairs.
    case CoppieAmbi::TutteLeCoppie: {
        const std::vector<int> l = previsione.lunghetta();
        for (std::size_t i = 0; i < l.size(); ++i)
            for (std::size_t j = i + 1; j < l.size(); ++j)
                coppie.emplace_back(l[i], l[j]);
        break;
    }
    // Makes the pairs among slots 0, 2 and 3, built without any test on how many numbers are set.
    case CoppieAmbi::AbbinamentiTraLoro:
        coppie = {{n[0], n[2]}, {n[0], n[3]}, {n[2], n[3]}};
        break;
    case CoppieAmbi::Ambate:
        coppie = {{n[0], n[1]}};
        break;
    }
    return coppie;
}

// The wheels of a pass of the ambo and ambetto analysis.
std::vector<int> ruoteCoppie(RuoteCoppie regola, const CasoMetodo &caso)
{
    std::vector<int> ruote;
    switch (regola) {
    // Takes every wheel below the Nazionale, counting from 1.
    case RuoteCoppie::Tutte:
        for (int w = 1; w <= RuotaNazionale - 1; ++w)
            ruote.push_back(w);
        break;
    // Takes the case's wheels as stored, including a repeated wheel.
    case RuoteCoppie::DelCaso:
        ruote.assign(caso.ruote.begin(), caso.ruote.end());
        break;
    // Takes only the wheels in the set that RuoteInGioco derives from the two case wheels, listed
    // in wheel order.
    case RuoteCoppie::InGioco: {
        const InsiemeRuote gioco = RuoteInGioco(caso.ruote[0], caso.ruote[1]);
        for (int w = 1; w <= RuotaNazionale - 1; ++w)
            if (contieneRuota(gioco, w))
                ruote.push_back(w);
        break;
    }
    }
    return ruote;
}

QString rigaCasoPositivo(const CasoMetodo &c)
{
    // Formats the case line: the archive index in 5 characters, the date, then both wheels in 3
    // characters each.
    return r5(c.storico) % u' ' % c.data % r3(c.ruote[0]) % r3(c.ruote[1]);
}

// The draws after the case, one wheel: f(colpo, draw) for each draw in the archive.
template <typename F> void finestraColpi(const ContestoCaso &c, F &&f)
{
    const int n = c.colpiDisponibili(); // all within the archive
    // Element storico is the first draw after the case, so colpo n reads element storico+n-1. For
    // example, with 100 draws, storico 98 and 14 colpi, n is 2 and the loop reads elements 98 and
    // 99. With no draws left the pointer stays null and the loop does not run.
    const RecordEstrazione *dopo = n > 0 ? &c.archivio[static_cast<std::size_t>(c.caso.storico)] : nullptr;
    for (int colpo = 1; colpo <= n; ++colpo)
        f(colpo, dopo[colpo - 1]);
}

// Whether the draw shows both a and b on the wheel (the count of the Presenze rule reaching 2).
bool coppiaUscita(const RecordEstrazione &e, int ruota, int a, int b)
{
    // Returns at the second hit without reading the remaining positions.
    int presenze = 0;
    for (int q = 1; q <= NumeriPerRuota; ++q) {
        const int v = e.numero(ruota, q);
        if (v == a || v == b)
            if (++presenze == 2)
                return true;
    }
    return false;
}

class TestaCaso : public SezioneCaso
{
public:
    // Builds the case header in c.testa: the wheels, the ambate, the positions, then the
    // abbinamenti and the lunghetta when the format wants them. It writes the title and part of
    // the header into the block, and Esito later copies c.testa whole to the play list.
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        const FormatoReport &f = c.formato;
        const PrevisioneMetodo &p = c.previsione;
        const auto &n = p.numeri;
        const int quanti = p.quanti();
        QString abbinamenti = f.nessunAbbinamento;
        QString lunghetta = f.nessunaLunghetta;
        // With no more than two set numbers there are no abbinamenti, so the placeholders stay.
        // The exception is the Ambate text, which needs only the two ambate.
        if (f.abbinamentiELunghetta && (quanti > 2 || f.abbinamenti == TestoAbbinamenti::Ambate)) {
            lunghetta = uniti(p.lunghetta());
            switch (f.abbinamenti) {
            case TestoAbbinamenti::Abbinamenti: {
                const std::vector<int> tutti = p.lunghetta();
                // Drops the first two numbers of the lunghetta, which leaves the abbinamenti when
                // both ambate are set. For example, a lunghetta of 5 12 30 44 gives " 30 - 44".
                abbinamenti = uniti(std::vector<int>(tutti.begin() + 2, tutti.end()));
                break;
            }
            case TestoAbbinamenti::CoppiePrimaAmbata:
                abbinamenti = r3(n[0]) % u" -" % r3(n[2]) % u" e" % r3(n[0]) % u" -" % r3(n[3]);
                break;
            case TestoAbbinamenti::Lunghetta:
                abbinamenti = lunghetta;
                break;
            case TestoAbbinamenti::Ambate:
                abbinamenti = r3(n[0]) % u" -" % r3(n[1]);
                break;
            }
        }
        QString posizioni;
        if (f.unaPosizione)
            posizioni = u"Per ambata determinata giocare sulla posizione:" % r3(c.caso.posizioni[0]);
        else
            posizioni =
                u"Per ambata determinata giocare sulle posizioni:" % r3(c.caso.posizioni[0]) % u" e" % r3(c.caso.posizioni[1]);
        // A forecast whose second slot is empty has one ambata.
        QString ambate = f.prefissoAmbate % r3(n[0]);
        if (n[1] != 0)
            ambate += f.separatoreAmbate % r3(n[1]);
        c.testa.clear();
        // Holds at most five entries: wheels, ambate, positions, abbinamenti and lunghetta, in the
        // order later lines index them.
        c.testa.reserve(5);
        if (f.unaRuota)
            c.testa << f.prefissoRuote % nomeRuotaDieci(c.caso.ruote[0]);
        else
            c.testa << f.prefissoRuote % nomeRuotaDieci(c.caso.ruote[0]) % u" e " % nomeRuotaDieci(c.caso.ruote[1]);
        c.testa << ambate << posizioni;
        if (f.abbinamentiELunghetta)
            c.testa << u"Abbinamenti per ambo e ambetto: " % abbinamenti << u"Lunghetta      : " % lunghetta;
        c.blocco << f.barreTitolo % u"Previsione n°" % r5(c.numeroPrevisione) % u" del " % c.caso.data % f.barreTitolo;
        // The first three header entries always exist. Entries 3 and 4 exist only with
        // abbinamentiELunghetta, which is why the same flag guards them below.
        c.blocco << c.testa[0] << c.testa[1] << c.testa[2];
        if (!f.titoloRuoteInGioco.isEmpty())
            c.blocco << f.titoloRuoteInGioco << rigaRuoteInGioco(RuoteInGioco(c.caso.ruote[0], c.caso.ruote[1]));
        if (f.abbinamentiELunghetta)
            c.blocco << c.testa[3] << c.testa[4];
        if (!f.vinciteOttenute.isEmpty())
            c.blocco << f.vinciteOttenute;
    }
};

class Ambata : public SezioneCaso
{
public:
    // For each case wheel and each ambata slot that is not 0, scans every draw of the window at
    // every position. Every occurrence is reported, so an ambata that comes out twice in the
    // window counts twice.
    void scrivi(ContestoCaso &c, OsservatoreCorsa *osservatore) const override
    {
        StatisticheMetodo &s = c.risultato.statistiche;
        c.blocco << QStringLiteral("ANALISI AMBATE:");
        c.ambataSortita = false;
        for (const int w : c.caso.ruote)
            for (int p = 0; p < 2; ++p) {
                const int a = c.previsione.numeri[static_cast<std::size_t>(p)];
                if (a == 0)
                    continue;
                finestraColpi(c, [&](int colpo, const RecordEstrazione &e) {
                    for (int q = 1; q <= NumeriPerRuota; ++q) {
                        if (e.numero(w, q) != a)
                            continue;
                        c.blocco << u"Ambata semplice   :" % r3(a) % u" su " % nomeRuotaDieci(w) % u" dopo" % r3(colpo) %
                                        u" estrazioni.";
                        // ritardiAmbata was sized to the draw count in eseguiCorsa, and colpo
                        // never exceeds that count, so colpo-1 is in range.
                        ++s.ritardiAmbata[static_cast<std::size_t>(colpo - 1)];
                        // Positions are 1-based like q. A hit at either stored position counts as
                        // determinata instead of semplice, never as both.
                        if (q == c.caso.posizioni[0] || q == c.caso.posizioni[1]) {
                            // q is a position, one figure.
                            c.blocco << u"Ambata determinata:" % r3(a) % u" su " % nomeRuotaDieci(w) % u" dopo" % r3(colpo) %
                                            u" estrazioni (" % campo(q, 1) % u"a posizione).";
                            ++s.ambateDeterminate;
                        } else {
                            ++s.ambateSemplici;
                        }
                        c.ambataSortita = true;
                        // With sortiteNelReport off, the case is still marked as hit; only the
                        // extra line is skipped.
                        if (!c.formato.sortiteNelReport)
                            continue;
                        const QString riga = rigaAmbataSortita(c.caso, w, a, q, p);
                        // Each line is prepended, so hits from later cases, which are processed
                        // oldest first, end up at the top.
                        c.risultato.ambateSortite.prepend(riga);
                        if (osservatore)
                            osservatore->ambataSortita(riga);
                    }
                });
            }
    }
};

class Esito : public SezioneCaso
{
public:
    // Settles the case after Ambata has run. A case in play adds its header to the play list. A
    // hit counts as positive. A miss counts as negative only when the case has a full window
    // behind it: with 1000 draws and 14 colpi the limit is 986, so a miss at draw 990 counts as
    // neither.
    void scrivi(ContestoCaso &c, OsservatoreCorsa *osservatore) const override
    {
        RisultatoCorsa &r = c.risultato;
        StatisticheMetodo &s = r.statistiche;
        if (c.inGioco()) {
            ++s.previsioniInCorso;
            // The in-play count also numbers the play list, so the numbers run 1, 2, 3 in
            // processing order.
            r.gioco << c.formato.barreGiocoSinistra % u"Previsione n°" % r5(s.previsioniInCorso) % u" del " % c.caso.data %
                           c.formato.barreGiocoDestra;
            r.gioco << c.testa;
            c.blocco << QStringLiteral("***** PREVISIONE IN CORSO *****");
            r.casiInGioco << r5(c.caso.storico) % u' ' % c.caso.data;
        }
        if (c.ambataSortita) {
            ++s.casiPositivi;
            const QString riga = rigaCasoPositivo(c.caso);
            r.casiPositivi << riga;
            if (osservatore)
                osservatore->casoPositivo(riga);
        } else if (c.caso.storico <= c.limiteInGioco) {
            ++s.casiNegativi;
            r.casiNegativi << rigaCasoPositivo(c.caso);
            c.blocco << QStringLiteral("Nessuna ambata estratta entro il periodo :(");
        }
    }
};

class AmbiAmbetti : public SezioneCaso
{
public:
    // Lists the case's pairs, then tests each pair as an ambo on the ambo wheels (when testAmbo is
    // set) and each of its ambetti on the ambetto wheels. Every hit in every draw of the window
    // gives a line.
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        const FormatoReport &f = c.formato;
        RisultatoCorsa &r = c.risultato;
        StatisticheMetodo &s = r.statistiche;
        c.blocco << f.titoloAmbi;
        const std::vector<std::pair<int, int>> coppie = coppieDi(f.coppie, c.previsione);
        // ambiDaAnalizzare keeps only the pairs of the latest case written; Nazionale rewrites it
        // as well.
        r.ambiDaAnalizzare.clear();
        for (const auto &[a, b] : coppie)
            r.ambiDaAnalizzare << r3(a) % r3(b);

        // Hits are copied to the play list only for cases in play, and only when the format asks
        // for it.
        const bool copia = f.copiaInGioco && c.inGioco();
        bool trovato = false;
        const auto riga = [&](const QString &testo) {
            c.blocco << testo;
            if (copia)
                r.gioco << testo;
            trovato = true;
        };
        // A hit counts as secca on the case's wheels; under the InGioco rule, every searched wheel
        // counts as secca.
        const auto secca = [&](RuoteCoppie regola, int w) {
            return regola == RuoteCoppie::InGioco || w == c.caso.ruote[0] || w == c.caso.ruote[1];
        };
        if (f.testAmbo) {
            const std::vector<int> ruote = ruoteCoppie(f.ruoteAmbi, c.caso);
            for (const auto &[a, b] : coppie)
                for (const int w : ruote)
                    // The pair copied in: a lambda cannot name a structured binding on every compiler.
                    finestraColpi(c, [&, a = a, b = b](int colpo, const RecordEstrazione &e) {
                        if (!coppiaUscita(e, w, a, b))
                            return;
                        const bool sullaRuota = secca(f.ruoteAmbi, w);
                        ++(sullaRuota ? s.ambiRuotaSecca : s.ambiTutte);
                        const QString etichetta = !f.etichetteCoppie ? QStringLiteral("Ambo              :")
                                                  : sullaRuota       ? QStringLiteral("Ambo secco        :")
                                                                     : QStringLiteral("Ambo su tutte     :");
                        riga(rigaCoppia(etichetta, a, b, colpo, w));
                    });
        }
        const std::vector<int> ruote = ruoteCoppie(f.ruoteAmbetti, c.caso);
        for (const auto &[a, b] : coppie) {
            const std::vector<std::pair<int, int>> ambetti = ambettiCoppia(a, b);
            // The list is overwritten for each pair, so after the loop it holds the ambetti of the
            // last pair only.
            r.ambettiUltimaCoppia.clear();
            for (const auto &[x, y] : ambetti)
                r.ambettiUltimaCoppia << r3(x) % r3(y);
            for (const auto &[x, y] : ambetti)
                for (const int w : ruote)
                    finestraColpi(c, [&, x = x, y = y](int colpo, const RecordEstrazione &e) {
                        if (!coppiaUscita(e, w, x, y))
                            return;
                        const bool sullaRuota = secca(f.ruoteAmbetti, w);
                        ++(sullaRuota ? s.ambettiRuotaSecca : s.ambettiTutte);
                        riga(rigaCoppia(sullaRuota || !f.etichetteCoppie ? QStringLiteral("Ambetto           :")
                                                                         : QStringLiteral("Ambetto su tutte  :"),
                                        x, y, colpo, w));
                    });
        }
        // The closing notice appears only when neither an ambo nor an ambetto came out and the
        // format gives a text for it.
        if (!trovato && !f.nessunAmboAmbetto.isEmpty())
            c.blocco << f.nessunAmboAmbetto;
    }
};

// The lunghetta on some wheels: a line for each draw and wheel with at least
// `minimo` of its numbers, joined by `separatore`. Whether there was one.
bool lunghetta(ContestoCaso &c, const std::vector<int> &ruote, int minimo, std::array<int32_t, 6> &contatore,
               const QString &separatore)
{
    const std::vector<int> numeri = c.previsione.lunghetta();
    // How many slots hold each number: a number in two slots counts twice.
    std::array<int, NumeroMassimo + 1> volte{};
    for (const int x : numeri)
        if (x >= 1 && x <= NumeroMassimo)
            ++volte[static_cast<std::size_t>(x)];
    bool trovato = false;
    for (const int w : ruote)
        finestraColpi(c, [&](int colpo, const RecordEstrazione &e) {
            // Counts matched slots, not distinct numbers. For example, with a lunghetta of 5 12 12
            // 30, a draw holding 12 and 30 gives 3.
            int quanti = 0;
            for (int q = 1; q <= NumeriPerRuota; ++q) {
                const int v = e.numero(w, q);
                if (v >= 1 && v <= NumeroMassimo)
                    quanti += volte[static_cast<std::size_t>(v)];
            }
            if (quanti < minimo)
                return;
            trovato = true;
            // trovato is already set here, so the caller prints no "Nessuna vincita", even though
            // no line is written and no counter is raised.
            if (quanti > NumeriPerRuota) // a number standing in two slots
                return;
            QString riga = vociSorte(quanti);
            // The 33 extra characters cover " dopo" (5), a three-character colpo, " estrazioni su
            // " (15) and a ten-character wheel name.
            riga.reserve(riga.size() + quanti * (3 + separatore.size()) + 33); // the numbers and the tail
            bool primo = true;
            for (int q = 1; q <= NumeriPerRuota; ++q) {
                const int v = e.numero(w, q);
                // Lists the numbers in draw order, once for each slot that holds them.
                for (const int x : numeri)
                    if (v == x) {
                        if (!primo)
                            riga += separatore;
                        riga += r3(v);
                        primo = false;
                    }
            }
            // The counter is indexed by the count, so slot 2 counts ambi and slot 5 counts
            // cinquine, matching the statistics entries that read it.
            ++contatore[static_cast<std::size_t>(quanti)];
            riga += u" dopo" % r3(colpo) % u" estrazioni su " % nomeRuotaDieci(w);
            c.blocco << riga;
        });
    return trovato;
}

class LunghettaFisse : public SezioneCaso
{
public:
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        c.blocco << c.formato.titoloFisse;
        // Each wheel once: a case whose second wheel is NAZIONALE is not examined twice there.
        std::vector<int> ruote = {c.caso.ruote[0]};
        if (c.caso.ruote[1] != c.caso.ruote[0])
            ruote.push_back(c.caso.ruote[1]);
        // nazionaleFisse adds the Nazionale wheel unless the case already has it.
        if (c.formato.nazionaleFisse && std::find(ruote.begin(), ruote.end(), RuotaNazionale) == ruote.end())
            ruote.push_back(RuotaNazionale);
        // Two matching numbers are enough on these wheels, while the all-wheels section below
        // needs three.
        if (!lunghetta(c, ruote, 2, c.risultato.statistiche.lunghettaFisse, c.formato.separatoreSequenza))
            c.blocco << NessunaVincita;
    }
};

class LunghettaTutte : public SezioneCaso
{
public:
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        // An empty title turns the whole section off.
        if (c.formato.titoloTutte.isEmpty())
            return;
        c.blocco << c.formato.titoloTutte;
        std::vector<int> ruote;
        for (int w = 1; w <= RuotaNazionale - 1; ++w)
            ruote.push_back(w);
        if (!lunghetta(c, ruote, 3, c.risultato.statistiche.lunghettaTutte, c.formato.separatoreSequenza))
            c.blocco << NessunaVincita;
    }
};

class ChiusuraCaso : public SezioneCaso
{
public:
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        // Runs only for cases with no ambata; a case with no class writes nothing.
        if (c.ambataSortita)
            return;
        if (c.caso.classe == EsitoCaso::InGioco)
            c.blocco << QStringLiteral("PREVISIONE IN CORSO!!");
        else if (c.caso.classe == EsitoCaso::Negativo)
            c.blocco << QStringLiteral("Nessuna ambata estratta entro il periodo :(");
    }
};

class Nazionale : public SezioneCaso
{
public:
    // Checks the lunghetta and the ambetti of the format's pairs on the Nazionale wheel only; ambi
    // are not tested here.
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        const FormatoReport &f = c.formato;
        if (f.titoloNazionale.isEmpty())
            return;
        RisultatoCorsa &r = c.risultato;
        StatisticheMetodo &s = r.statistiche;
        c.blocco << f.titoloNazionale;
        // trovato starts from the lunghetta result, so a lunghetta hit alone is enough to hold
        // back "Nessuna vincita".
        bool trovato = lunghetta(c, {RuotaNazionale}, 2, s.lunghettaNazionale, f.separatoreNazionale);
        const std::vector<std::pair<int, int>> coppie = coppieDi(f.coppieNazionale, c.previsione);
        r.ambiDaAnalizzare.clear();
        for (const auto &[a, b] : coppie)
            r.ambiDaAnalizzare << r3(a) % r3(b);
        for (const auto &[a, b] : coppie) {
            const std::vector<std::pair<int, int>> ambetti = ambettiCoppia(a, b);
            r.ambettiUltimaCoppia.clear();
            for (const auto &[x, y] : ambetti)
                r.ambettiUltimaCoppia << r3(x) % r3(y);
            for (const auto &[x, y] : ambetti)
                finestraColpi(c, [&, x = x, y = y](int colpo, const RecordEstrazione &e) {
                    if (!coppiaUscita(e, RuotaNazionale, x, y))
                        return;
                    ++s.ambettiNazionale;
                    c.blocco << rigaCoppia(QStringLiteral("Ambetto           :"), x, y, colpo, RuotaNazionale);
                    trovato = true;
                });
        }
        if (!trovato)
            c.blocco << NessunaVincita;
    }
};

QStringList bloccoNessunaPrevisione()
{
    // Frames the two notice lines between rows of 64 '=' characters.
    const QString barre(64, QLatin1Char('='));
    return {barre, QStringLiteral("Nessuna previsione in quanto non si è verificata nessuna"),
            QStringLiteral("condizione del metodo..... :("), barre};
}

QString voce(const char *etichetta, long long valore)
{
    // Decodes the label bytes as UTF-8 and appends the value with no padding.
    return QString::fromUtf8(etichetta) + QString::number(valore);
}

// Appends the summary to r.generale: the period, the case counts and percentages, the ambata block
// with one line for each delay that occurred, then the format's own blocks.
void scriviStatistiche(RisultatoCorsa &r, const FormatoReport &f, const ParametriCorsa &p)
{
    const StatisticheMetodo &s = r.statistiche;
    QStringList &l = r.generale;
    const auto titolo = [&l, &f](const QString &t) {
        l << t;
        // The underline is as long as the title.
        if (f.titoliSottolineati)
            l << QString(t.size(), QLatin1Char('-'));
    };
    // The value is in hundredths of a percent, so the negative share is its exact complement to
    // 10000: 3750 positive leaves 6250.
    const int positivi = centesimiPercentuale(s.casiPositivi, s.previsioniChiuse());
    l << QStringLiteral("Previsioni calcolate nel periodo di ") + p.testoMesi + QStringLiteral(" mesi giocando")
      << QStringLiteral("per ") + QString::number(p.colpi) + QStringLiteral(" estrazioni successive a quella della previsione:")
      << QStringLiteral("Dal ") + r.dataInizio + QStringLiteral(" al ") + r.dataFine + QStringLiteral(" sono state trovate:")
      << voce("Previsioni totali           : ", s.numeroCasi) << voce("Previsioni in corso         : ", s.previsioniInCorso)
      << voce("Previsioni chiuse           : ", s.previsioniChiuse())
      << voce("Casi con ambata non sortita : ", s.casiNegativi) + QStringLiteral(" su ") + QString::number(s.previsioniChiuse())
      << QStringLiteral("Percentuale esito positivo  : ") + testoPercentuale(positivi, p.separatoreDecimale) + QLatin1Char('%')
      << QStringLiteral("Percentuale esito negativo  : ") + testoPercentuale(10000 - positivi, p.separatoreDecimale) +
             QLatin1Char('%');
    titolo(QStringLiteral("GIOCO D'AMBATA SEMPLICE E DETERMINATA:"));
    // The first counter is widened before the addition, so the sum is computed in long long.
    l << voce("Totale ambate estratte      : ", static_cast<long long>(s.ambateSemplici) + s.ambateDeterminate)
      << voce("Ambate semplici estratte    : ", s.ambateSemplici) << voce("Ambate determinate estratte : ", s.ambateDeterminate);
    // Entry k counts the ambate that came out at colpo k+1; entries that are zero are omitted.
    for (std::size_t k = 0; k < s.ritardiAmbata.size(); ++k)
        if (s.ritardiAmbata[k] != 0)
            l << u"Sortite con ritardo" % r3(static_cast<int>(k) + 1) % u": " % QString::number(s.ritardiAmbata[k]) % u" volte";
    for (const BloccoConteggi &b : f.statistiche) {
        titolo(b.titolo);
        for (const VoceStatistica &v : b.voci)
            l << voce(v.etichetta, v.valore(s));
    }
}

} // namespace

namespace voci
{
// These statistic entries are shared by the formats; each pairs a label with the counter it reads.
const VoceStatistica AmbiRuotaSecca{"Ambi su ruota secca         : ",
                                    [](const StatisticheMetodo &s) { return s.ambiRuotaSecca; }};
const VoceStatistica AmbiTutte{"Ambi su TUTTE               : ", [](const StatisticheMetodo &s) { return s.ambiTutte; }};
// Reads the same counter as AmbiTutte under a label that also names the Nazionale.
const VoceStatistica AmbiTutteNazionale{"Ambi su tutte e Nazionale   : ", [](const StatisticheMetodo &s) { return s.ambiTutte; }};
const VoceStatistica AmbettiSecca{"Ambetti su ruota secca      : ",
                                  [](const StatisticheMetodo &s) { return s.ambettiRuotaSecca; }};
const VoceStatistica AmbettiTutte{"Ambetti su TUTTE            : ", [](const StatisticheMetodo &s) { return s.ambettiTutte; }};
const VoceStatistica AmbiFisse{"Ambi                        : ", [](const StatisticheMetodo &s) { return s.lunghettaFisse[2]; }};
const VoceStatistica TerniFisse{"Terni                       : ", [](const StatisticheMetodo &s) { return s.lunghettaFisse[3]; }};
const VoceStatistica QuaderneFisse{"Quaderne                    : ",
                                   [](const StatisticheMetodo &s) { return s.lunghettaFisse[4]; }};
const VoceStatistica CinquineFisse{"Cinquine                    : ",
                                   [](const StatisticheMetodo &s) { return s.lunghettaFisse[5]; }};
const VoceStatistica AmbiNazionale{"Ambi                        : ",
                                   [](const StatisticheMetodo &s) { return s.lunghettaNazionale[2]; }};
const VoceStatistica TerniNazionale{"Terni                       : ",
                                    [](const StatisticheMetodo &s) { return s.lunghettaNazionale[3]; }};
const VoceStatistica AmbettiNazionale{"Ambetti                     : ",
                                      [](const StatisticheMetodo &s) { return s.ambettiNazionale; }};
} // namespace voci

// Orders the entries as ambi secca, ambi tutte, ambetti secca, ambetti tutte, and includes the two
// tutte entries only when tutte is set.
BloccoConteggi bloccoAmboAmbettoRuote(bool tutte)
{
    BloccoConteggi b{QStringLiteral("GIOCO DI AMBO E AMBETTO:"), {voci::AmbiRuotaSecca}};
    if (tutte)
        b.voci.push_back(voci::AmbiTutte);
    b.voci.push_back(voci::AmbettiSecca);
    if (tutte)
        b.voci.push_back(voci::AmbettiTutte);
    return b;
}

// Gives the blocks the standard sections fill. The fixed-wheels block reads counter slots 2 to 5,
// and the all-wheels block reads slots 3 to 5, since that search needs three numbers.
std::vector<BloccoConteggi> blocchiStatisticheStandard()
{
    return {
        {QStringLiteral("GIOCO DI AMBO E AMBETTO:"), {voci::AmbiRuotaSecca, voci::AmbiTutteNazionale, voci::AmbettiSecca}},
        {QStringLiteral("GIOCO LUNGHETTA SU RUOTE FISSE E NAZIONALE:"),
         {voci::AmbiFisse, voci::TerniFisse, voci::QuaderneFisse, voci::CinquineFisse}},
        {QStringLiteral("GIOCO LUNGHETTA SU TUTTE LE RUOTE:"),
         {{"Terni                       : ", [](const StatisticheMetodo &s) { return s.lunghettaTutte[3]; }},
          {"Quaderne                    : ", [](const StatisticheMetodo &s) { return s.lunghettaTutte[4]; }},
          {"Cinquine                    : ", [](const StatisticheMetodo &s) { return s.lunghettaTutte[5]; }}}},
    };
}

QStringList &RisultatoCorsa::listaClasse(EsitoCaso classe)
{
    // Positivo leaves the switch and reaches the final return.
    switch (classe) {
    case EsitoCaso::InGioco:
        return gioco;
    case EsitoCaso::Negativo:
        return bloccoNegativi;
    case EsitoCaso::Positivo:
        break;
    }
    return bloccoPositivi;
}

QStringList &MetodoCorsa::bloccoCaso(RisultatoCorsa &r, const CasoMetodo &caso) const
{
    // When the report is written by class, a case with no class goes with the positives.
    return formato().perClasse ? r.listaClasse(caso.classe.value_or(EsitoCaso::Positivo)) : r.analitica;
}

// The default leaves the cases without any class.
void MetodoCorsa::classifica(std::vector<CasoMetodo> &, ContestoClassifica &) const
{
}

std::vector<std::size_t> ordinePerData(const std::vector<CasoMetodo> &casi, bool recentiPrima)
{
    // Each date's key made once, not at every comparison: yyyymmdd as a number.
    std::vector<std::pair<int, std::size_t>> chiavi;
    chiavi.reserve(casi.size());
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const QString &d = casi[i].data;
        // Reads the date's characters 7-10 as the year, 4-5 as the month and 1-2 as the day, so
        // the numeric key orders dates as the calendar does.
        chiavi.emplace_back(valoreCampo(d, 7, 4) * 10000 + valoreCampo(d, 4, 2) * 100 + valoreCampo(d, 1, 2), i);
    }
    // stable_sort keeps cases of the same date in their found order, in either direction.
    std::stable_sort(chiavi.begin(), chiavi.end(), [recentiPrima](const auto &a, const auto &b) {
        return recentiPrima ? a.first > b.first : a.first < b.first;
    });
    std::vector<std::size_t> ordine;
    ordine.reserve(chiavi.size());
    for (const auto &[chiave, i] : chiavi)
        ordine.push_back(i);
    return ordine;
}

std::vector<CasoMetodo> MetodoCorsa::casiAnalizzati(std::vector<CasoMetodo> trovati, QStringList &) const
{
    // The default keeps the cases as found and adds no spy lines.
    return trovati;
}

// Treats the slots as pairs (0,1), (2,3) and (4,5), dropping pairs by their first number. For
// example, {7,8,7,9,20,21} becomes {7,8,20,21,0,0}: the second pair repeats the first ambata, so
// the third pair moves up.
void scartaCoppieRipetute(std::array<int, 6> &n)
{
    if (n[2] == n[4])
        n[4] = n[5] = 0;
    if (n[0] == n[2]) {
        n[2] = n[4];
        n[3] = n[5];
        n[4] = n[5] = 0;
    }
    if (n[0] == n[4])
        n[4] = n[5] = 0;
}

int PrevisioneMetodo::quanti() const
{
    // Counts only the slots above 0; zero marks an empty slot.
    return static_cast<int>(std::count_if(numeri.begin(), numeri.end(), [](int n) { return n > 0; }));
}

std::vector<int> PrevisioneMetodo::lunghetta() const
{
    std::vector<int> l;
    for (const int n : numeri)
        if (n > 0)
            l.push_back(n);
    return l;
}

int ContestoCaso::colpiDisponibili() const
{
    // Returns the draws that exist after the case, capped at the requested count and never
    // negative. For example, 100 draws, storico 98 and 14 colpi give 2.
    return std::clamp(static_cast<int>(archivio.size()) - caso.storico, 0, colpi);
}

std::unique_ptr<SezioneCaso> sezioneTestaCaso()
{
    return std::make_unique<TestaCaso>();
}
std::unique_ptr<SezioneCaso> sezioneAmbata()
{
    return std::make_unique<Ambata>();
}
std::unique_ptr<SezioneCaso> sezioneEsito()
{
    return std::make_unique<Esito>();
}
std::unique_ptr<SezioneCaso> sezioneAmbiAmbetti()
{
    return std::make_unique<AmbiAmbetti>();
}
std::unique_ptr<SezioneCaso> sezioneLunghettaFisse()
{
    return std::make_unique<LunghettaFisse>();
}
std::unique_ptr<SezioneCaso> sezioneLunghettaTutte()
{
    return std::make_unique<LunghettaTutte>();
}
std::unique_ptr<SezioneCaso> sezioneNazionale()
{
    return std::make_unique<Nazionale>();
}
std::unique_ptr<SezioneCaso> sezioneChiusuraCaso()
{
    return std::make_unique<ChiusuraCaso>();
}

QString rigaAmbataSortita(const CasoMetodo &caso, int ruota, int ambata, int posizione, int slot)
{
    // Writes the ambata twice, then the position of the hit and the stored position of the
    // ambata's slot.
    return r5(caso.storico) % r3(ruota) % r3(ambata) % r3(ambata) % r3(posizione) %
           r3(caso.posizioni[static_cast<std::size_t>(slot)]);
}

// The order matters: TestaCaso fills c.testa before Esito copies it, and Ambata sets ambataSortita
// before Esito reads it. Nazionale and ChiusuraCaso are not in this list.
std::vector<std::unique_ptr<SezioneCaso>> sezioniStandard()
{
    std::vector<std::unique_ptr<SezioneCaso>> s;
    s.push_back(sezioneTestaCaso());
    s.push_back(sezioneAmbata());
    s.push_back(sezioneEsito());
    s.push_back(sezioneAmbiAmbetti());
    s.push_back(sezioneLunghettaFisse());
    s.push_back(sezioneLunghettaTutte());
    return s;
}

QString testoGiocateValide(int colpi)
{
    return QStringLiteral("Giocate valide in corso da giocare per le ") + QString::number(colpi) +
           QStringLiteral(" estrazioni successive alla data della previsione.");
}

// Returns the message to show, or nullopt when the run may start. A run needs a non-empty archive
// and month index, a month count between mesiMinimi and the index size, and a draw count between 1
// and MassimoColpiCorsa.
std::optional<QString> controllaCorsa(const ParametriCorsa &parametri, const Estrazioni &archivio, const IndiceMesi &indice,
                                      int mesiMinimi)
{
    if (archivio.empty() || indice.empty())
        return QStringLiteral("L'archivio non contiene estrazioni da analizzare.");
    const int mesiIndice = static_cast<int>(indice.size());
    if (parametri.mesi < mesiMinimi || parametri.mesi > mesiIndice)
        return QStringLiteral("Selezionare un periodo compreso tra %1 e %2 mesi.").arg(mesiMinimi).arg(mesiIndice);
    if (parametri.colpi < 1 || parametri.colpi > MassimoColpiCorsa)
        return QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpiCorsa);
    return std::nullopt;
}

RisultatoCorsa eseguiCorsa(const MetodoCorsa &metodo, const ParametriCorsa &parametri, const Estrazioni &archivio,
                           const IndiceMesi &indice, OsservatoreCorsa *osservatore, Avanzamento &progresso)
{
    RisultatoCorsa r;
    const FormatoReport &formato = metodo.formato();
    // On a failed check the result is returned before completata is set; the caller gets the
    // message from controllaCorsa.
    if (controllaCorsa(parametri, archivio, indice, formato.mesiMinimi))
        return r;
    const int totale = static_cast<int>(archivio.size());
    const std::optional<PeriodoStorico> periodoMesi = PeriodoMetodo(indice, parametri.mesi);
    PeriodoCorsa periodo;
    if (periodoMesi) {
        // Clamps the period to the archive's draw numbers, 1 to totale.
        periodo.prima = std::max(1, periodoMesi->primo);
        periodo.ultima = std::min(totale, periodoMesi->ultimo);
    }
    r.dataInizio = estrazioneOZero(archivio, periodo.prima).dataTesto();
    r.dataFine = estrazioneOZero(archivio, periodo.ultima).dataTesto();
    StatisticheMetodo &s = r.statistiche;
    // Creates one delay counter per colpo, matching how Ambata indexes them with colpo-1.
    s.ritardiAmbata.assign(static_cast<std::size_t>(parametri.colpi), 0);

    std::vector<CasoMetodo> casi;
    // Searches only when the period is a non-empty range inside the archive; otherwise there are
    // no cases.
    if (periodo.prima >= 1 && periodo.prima <= periodo.ultima)
        casi = metodo.cerca(archivio, periodo, progresso);
    // Without date ordering, the case lines are kept in found order before casiAnalizzati may
    // change the cases. With date ordering they are gathered after it, in date order.
    if (!formato.casiPerData) {
        r.casi.reserve(static_cast<qsizetype>(casi.size()));
        for (const CasoMetodo &c : casi)
            r.casi << c.riga;
    }
    casi = metodo.casiAnalizzati(std::move(casi), r.casiPerSpia);
    // The case count is taken after casiAnalizzati, so it reflects the cases actually written.
    s.numeroCasi = static_cast<int32_t>(casi.size());

    // Newest draw first; cases of one draw keep the order found.
    std::vector<const CasoMetodo *> ordinati;
    if (formato.casiPerData) {
        if (formato.faseOrdinamento)
            progresso.impostaFase(FaseMetodo::Ordinamento);
        ordinati.reserve(casi.size());
        r.casi.reserve(static_cast<qsizetype>(casi.size()));
        for (const std::size_t i : ordinePerData(casi, true)) {
            ordinati.push_back(&casi[i]);
            r.casi << casi[i].riga;
        }
    }
    if (osservatore)
        osservatore->casiOrdinati(r.casi);

    // Cases with storico at most this value have a full window of draws after them. For example,
    // 1000 draws and 14 colpi give 986.
    const int limite = totale - parametri.colpi;
    if (formato.perClasse) {
        ContestoClassifica contesto{archivio, parametri.colpi, limite, r};
        // Classification runs before any writing, because with perClasse each case's class chooses
        // its list and pass.
        metodo.classifica(casi, contesto);
    }
    if (formato.faseAnalisi)
        progresso.impostaFase(FaseMetodo::Analisi);
    const int quanti = static_cast<int>(casi.size());
    int analizzati = 0;
    // The cases of one class (all of them without classes), oldest first.
    const auto scriviCasi = [&](std::optional<EsitoCaso> classe) {
        int numeroPrevisione = 0;
        for (int k = 0; k < quanti; ++k) {
            // Oldest first: the date order walked back, or the order found.
            const CasoMetodo &caso =
                formato.casiPerData ? *ordinati[static_cast<std::size_t>(quanti - 1 - k)] : casi[static_cast<std::size_t>(k)];
            // An unclassified case compares unequal to any class, so it is skipped in every class
            // pass.
            if (classe && caso.classe != classe)
                continue;
            // analizzati counts across all the class passes, so the progress moves once per case
            // written.
            progresso.imposta(++analizzati, quanti);
            const PrevisioneMetodo previsione = metodo.previsione(caso);
            // numeroPrevisione restarts at 1 in each class pass.
            ContestoCaso c{
                archivio, formato, caso, previsione, ++numeroPrevisione, parametri.colpi, limite, r, metodo.bloccoCaso(r, caso),
                false,    {}};
            for (const auto &sezione : metodo.sezioni())
                sezione->scrivi(c, osservatore);
        }
    };
    if (formato.perClasse) {
        // Each class list receives its optional header, its cases oldest first, the notice when no
        // case was negative, and the optional closing line.
        for (const EsitoCaso classe : {EsitoCaso::InGioco, EsitoCaso::Negativo, EsitoCaso::Positivo}) {
            QStringList &lista = r.listaClasse(classe);
            if (!formato.intestazioneClasse.isEmpty())
                lista << formato.intestazioneClasse;
            if (classe == EsitoCaso::InGioco && formato.bloccoNessunaPrevisione && s.previsioniInCorso == 0)
                lista << bloccoNessunaPrevisione();
            scriviCasi(classe);
            // s.casiNegativi has just been counted by Esito during the Negativo pass.
            if (classe == EsitoCaso::Negativo && s.casiNegativi == 0 && !formato.nessunNegativo.isEmpty())
                lista << formato.nessunNegativo;
            if (!formato.chiusuraClasse.isEmpty())
                lista << formato.chiusuraClasse;
        }
    } else {
        scriviCasi(std::nullopt);
    }

    if (!formato.fineGioco.isEmpty())
        r.gioco << formato.fineGioco;
    if (!formato.fineAnalitica.isEmpty())
        r.analitica << formato.fineAnalitica;
    r.stato = testoGiocateValide(parametri.colpi);
    scriviStatistiche(r, formato, parametri);
    // The notice that nothing is to be played, only when indeed no forecast is in play.
    if (formato.bloccoNessunaPrevisione && !formato.perClasse && s.previsioniInCorso == 0)
        r.gioco << bloccoNessunaPrevisione();
    // An error from the observer's conclusion becomes the result's notice, and the run still
    // counts as completed.
    if (osservatore)
        if (std::optional<QString> errore = osservatore->concludi())
            r.avviso = *errore;
    r.completata = true;
    return r;
}

} // namespace karvel
