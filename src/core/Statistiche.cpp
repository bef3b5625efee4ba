#include "Statistiche.h"

#include "FileRecord.h"
#include "ScritturaAtomica.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace karvel {

std::vector<RecordAmbo> ambiAzzerati()
{
    std::vector<RecordAmbo> ambi;
    ambi.reserve(RecordAmbo::NumeroAmbi + 1);
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            RecordAmbo r;
            r.chiave = RecordAmbo::chiaveAmbo(i, j);
            ambi.push_back(r);
        }
    return ambi;
}

void azzeraGruppi(std::vector<RecordGruppo> &gruppi)
{
    for (RecordGruppo &g : gruppi)
        g.valori.fill(0);
}

namespace {

void esitoAmbo(RecordAmbo::Valori &v, int estrazione, int numeroAnno)
{
    v.numeroAnno = static_cast<int16_t>(numeroAnno);
    v.frequenza = static_cast<int16_t>(v.frequenza + 1);
    v.ritardoMassimo = static_cast<int16_t>(std::max<int>(v.ritardoMassimo, estrazione - v.ultimaUscita - 1));
    v.ultimaUscita = static_cast<int16_t>(estrazione);
}

// One kind of one wheel of a group: `vincite` wins in draw `estrazione`.
void aggiornaGruppo(RecordGruppo &g, int ruota, int sorte, int vincite, int estrazione)
{
    int32_t &frequenza = g.valore(ruota, sorte, RecordGruppo::Frequenza);
    int32_t &ultima = g.valore(ruota, sorte, RecordGruppo::UltimaUscita);
    int32_t &ritardo = g.valore(ruota, sorte, RecordGruppo::RitardoMassimo);
    frequenza += vincite;
    const int32_t d = estrazione - ultima;
    if (ritardo < d)
        ritardo = d - 1;
    ultima = estrazione;
}

int ultimaRuota(int storico) { return storico > BaseNazionale ? RuotaNazionale : 10; }

}  // namespace

void aggiornaAmbi(std::vector<RecordAmbo> &ambi, const Estrazioni &archivio, int primo, int ultimo)
{
    if (ambi.size() < RecordAmbo::RecordConteggio) {
        // Records never written read as zero bytes, key included.
        RecordAmbo zero;
        zero.chiave = QByteArray(6, '\0');
        ambi.resize(RecordAmbo::RecordConteggio, zero);
    }
    primo = std::max(primo, 1);
    ultimo = std::min<int>(ultimo, static_cast<int>(archivio.size()));
    for (int s = primo; s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        for (int w = 1; w <= ultimaRuota(s); ++w) {
            // The distinct numbers of the wheel, ascending.
            std::array<int, NumeriPerRuota> numeri{};
            int n = 0;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = e.numero(w, p);
                if (x < 1 || x > 90)
                    continue;
                int k = n;
                while (k > 0 && numeri[static_cast<std::size_t>(k - 1)] > x)
                    --k;
                if (k > 0 && numeri[static_cast<std::size_t>(k - 1)] == x)
                    continue;  // a number twice on the wheel
                for (int m = n; m > k; --m)
                    numeri[static_cast<std::size_t>(m)] = numeri[static_cast<std::size_t>(m - 1)];
                numeri[static_cast<std::size_t>(k)] = x;
                ++n;
            }
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b) {
                    const int i = numeri[static_cast<std::size_t>(a)];
                    const int j = numeri[static_cast<std::size_t>(b)];
                    RecordAmbo &r = ambi[static_cast<std::size_t>(RecordAmbo::numeroRecord(i, j) - 1)];
                    if (w == RuotaNazionale) {
                        esitoAmbo(r.ruote[11], estrazioneNazionale(s), e.numeroAnno);
                    } else {
                        esitoAmbo(r.ruote[0], s, e.numeroAnno);
                        esitoAmbo(r.ruote[static_cast<std::size_t>(w)], s, e.numeroAnno);
                    }
                }
        }
    }
    RecordAmbo &conteggio = ambi[RecordAmbo::RecordConteggio - 1];
    conteggio = RecordAmbo{};
    conteggio.chiave = RecordAmbo::chiaveConteggio(static_cast<int>(archivio.size()));
}

void aggiornaGruppi(std::vector<RecordGruppo> &gruppi, const Estrazioni &archivio, int primo, int ultimo)
{
    // Wins C(k, t) for k numbers out together, k and t 0..5.
    static constexpr auto vincite = [] {
        std::array<std::array<int, 6>, 6> c{};
        for (int k = 0; k <= 5; ++k) {
            c[static_cast<std::size_t>(k)][0] = 1;
            for (int t = 1; t <= k; ++t)
                c[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] =
                    c[static_cast<std::size_t>(k)][static_cast<std::size_t>(t - 1)] * (k - t + 1) / t;
        }
        return c;
    }();

    // The groups each number belongs to, read from the groups' own texts.
    std::vector<std::vector<int>> gruppiDi(91);
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        const std::bitset<100> membri = gruppi[g].numeriNelTesto();
        for (int x = 1; x <= 90; ++x)
            if (membri[static_cast<std::size_t>(x)])
                gruppiDi[static_cast<std::size_t>(x)].push_back(static_cast<int>(g));
    }

    // For the draw in hand: k[g][w], how many numbers of wheel w belong to group g,
    // and the wheels where group g has any.
    std::vector<std::array<int8_t, 12>> k(gruppi.size());
    std::vector<uint16_t> ruote(gruppi.size(), 0);
    std::vector<int> toccati;
    primo = std::max(primo, 1);
    ultimo = std::min<int>(ultimo, static_cast<int>(archivio.size()));
    for (int s = primo; s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        toccati.clear();
        for (int w = 1; w <= ultimaRuota(s); ++w)
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = e.numero(w, p);
                if (x < 1 || x > 90)
                    continue;
                for (int g : gruppiDi[static_cast<std::size_t>(x)]) {
                    auto &maschera = ruote[static_cast<std::size_t>(g)];
                    if (maschera == 0)
                        toccati.push_back(g);
                    maschera = static_cast<uint16_t>(maschera | (1u << w));
                    ++k[static_cast<std::size_t>(g)][static_cast<std::size_t>(w)];
                }
            }
        for (int g : toccati) {
            auto &kg = k[static_cast<std::size_t>(g)];
            const unsigned maschera = ruote[static_cast<std::size_t>(g)];
            ruote[static_cast<std::size_t>(g)] = 0;
            RecordGruppo &rec = gruppi[static_cast<std::size_t>(g)];
            int somme[6] = {};
            std::size_t sorteMassima = 0;
            // Traditional wheels that hold numbers of the group, ascending.
            for (unsigned m = maschera & 0x7feu; m != 0; m &= m - 1) {
                const int w = std::countr_zero(m);
                auto &kw = kg[static_cast<std::size_t>(w)];
                const auto n = static_cast<std::size_t>(kw);
                kw = 0;
                for (std::size_t t = 1; t <= n; ++t) {
                    const int c = vincite[n][t];
                    aggiornaGruppo(rec, w, static_cast<int>(t), c, s);
                    somme[t] += c;
                }
                sorteMassima = std::max(sorteMassima, n);
            }
            for (std::size_t t = 1; t <= sorteMassima; ++t)
                aggiornaGruppo(rec, 0, static_cast<int>(t), somme[t], s);
            if (maschera & (1u << RuotaNazionale)) {
                auto &kw = kg[RuotaNazionale];
                const auto n = static_cast<std::size_t>(kw);
                kw = 0;
                for (std::size_t t = 1; t <= n; ++t)
                    aggiornaGruppo(rec, RuotaNazionale, static_cast<int>(t), vincite[n][t], estrazioneNazionale(s));
            }
        }
    }
}

bool aggiornaStatistiche(const CartellaProgramma &cartella, const Estrazioni &archivio, int primo, int ultimo)
{
    const QString percorsoAmbi = cartella.percorso(CartellaProgramma::StatisticheAmbi);
    const QString percorsoGruppi = cartella.percorso(CartellaProgramma::StatisticheGruppi);
    const FileRecord fileAmbi = fileDi<RecordAmbo>(percorsoAmbi);
    const FileRecord fileGruppi = fileDi<RecordGruppo>(percorsoGruppi);

    QByteArray bytesAmbi = fileAmbi.leggiTutto();
    std::vector<RecordAmbo> ambi = decodificaTutti<RecordAmbo>(bytesAmbi);
    aggiornaAmbi(ambi, archivio, primo, ultimo);
    QByteArray nuoviAmbi = codificaTutti(ambi);
    // Records beyond 4006 (none in a sound file) are kept as they were.
    if (bytesAmbi.size() > nuoviAmbi.size())
        nuoviAmbi += bytesAmbi.mid(nuoviAmbi.size());

    ScritturaAtomica scrittura;
    scrittura.prepara(percorsoAmbi, nuoviAmbi);
    if (fileGruppi.esiste()) {
        QByteArray bytesGruppi = fileGruppi.leggiTutto();
        std::vector<RecordGruppo> gruppi = decodificaTutti<RecordGruppo>(bytesGruppi);
        aggiornaGruppi(gruppi, archivio, primo, ultimo);
        QByteArray nuoviGruppi = codificaTutti(gruppi);
        nuoviGruppi += bytesGruppi.mid(nuoviGruppi.size());
        scrittura.prepara(percorsoGruppi, nuoviGruppi);
    }
    return scrittura.esegui();
}

bool AggiornaTabelle(const CartellaProgramma &cartella)
{
    const Estrazioni archivio = caricaArchivio(cartella);
    const int n = static_cast<int>(archivio.size());
    return aggiornaStatistiche(cartella, archivio, n, n);
}

}  // namespace karvel
