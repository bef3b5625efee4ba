/*
 * Builds the archives and program folders the tests start from. `archivioDi` turns plain draw
 * descriptions into archive records, deriving storico, number in year and ordinal in month from
 * the record before; `archivioSintetico` feeds it a repeatable pseudo-random run of draws.
 * `CartellaTemporanea` reads and writes files of a temporary folder, and `preparaArchivio` fills
 * it with an archive plus its indexes and statistics. Each `Danno` factory returns a function that
 * damages a folder's file only when called. `estrazioniDaTesto` parses text archive lines on its
 * own, as an independent check.
 */
#include "Fixture.h"

#include "core/FileRecord.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"

#include <QDate>
#include <QFile>
#include <cctype>
#include <gtest/gtest.h>

namespace karvel::test
{

Estrazioni archivioDi(const std::vector<Estrazione> &estrazioni)
{
    Estrazioni out;
    for (const Estrazione &e : estrazioni) {
        RecordEstrazione r;
        // Storico is the 1-based position in the output, so the first record gets 1.
        r.storico = static_cast<int16_t>(out.size() + 1);
        r.data = e.data.toLatin1();
        // Wheels absent from the map stay zero; numbers past the fifth are ignored, and a shorter
        // list leaves its last positions unset.
        for (const auto &[ruota, numeri] : e.ruote)
            for (int p = 1; p <= 5 && p <= static_cast<int>(numeri.size()); ++p)
                r.setNumero(ruota, p, numeri[static_cast<std::size_t>(p - 1)]);
        const RecordEstrazione *prec = out.empty() ? nullptr : &out.back();
        // The count restarts at 1 whenever the year differs from the previous record's: draws
        // dated 30/12/1939 then 06/01/1940 get n and then 1.
        r.numeroAnno = static_cast<int16_t>(prec && prec->anno() == r.anno() ? prec->numeroAnno + 1 : 1);
        r.ordinaleMese = static_cast<int16_t>(ordinaleMeseDopo(prec, r.mese()));
        out.push_back(r);
    }
    return out;
}

Estrazioni archivioSintetico(int n)
{
    std::vector<Estrazione> estrazioni;
    QDate data(1939, 1, 7);
    uint32_t seme = 12345;
    // A linear congruential generator with a fixed seed, so every call with the same `n` yields
    // the same archive; bits above 16 are mapped to 1..90.
    auto prossimo = [&seme]() {
        seme = seme * 1103515245u + 12345u;
        return static_cast<int>((seme >> 16) % 90) + 1;
    };
    for (int s = 1; s <= n; ++s) {
        Estrazione e;
        e.data = data.toString(QStringLiteral("dd/MM/yyyy"));
        // Only draws with storico above `BaseNazionale` get an eleventh wheel.
        for (int w = 1; w <= (s > BaseNazionale ? 11 : 10); ++w) {
            std::vector<int> numeri;
            while (numeri.size() < 5) {
                const int x = prossimo();
                // A repeated number is drawn again, so each wheel holds five distinct numbers.
                if (std::find(numeri.begin(), numeri.end(), x) == numeri.end())
                    numeri.push_back(x);
            }
            e.ruote[w] = numeri;
        }
        estrazioni.push_back(e);
        // Steps of 5, 5, 2 days: from 07/01/1939 the next dates are 12/01, 17/01, 19/01.
        data = data.addDays(s % 3 == 0 ? 2 : 5);
    }
    return archivioDi(estrazioni);
}

CartellaTemporanea::CartellaTemporanea() : cartella_(dir_.path())
{
}

void CartellaTemporanea::scrivi(const QString &nome, const QByteArray &contenuto) const
{
    QFile f(percorso(nome));
    // On failure ASSERT_TRUE returns from this function, so nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenuto);
}

std::map<QString, QByteArray> contenuti(const CartellaTemporanea &t)
{
    std::map<QString, QByteArray> m;
    for (const QString &f : FileDati)
        m[f] = t.leggi(f);
    return m;
}

QByteArray CartellaTemporanea::leggi(const QString &nome) const
{
    QFile f(percorso(nome));
    // A missing or unreadable file reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void CartellaTemporanea::preparaStatistiche() const
{
    scrivi(CartellaProgramma::StatisticheGruppi, codificaTutti(recordGruppiClassici()));
    scrivi(CartellaProgramma::StatisticheAmbi, {});
}

void CartellaTemporanea::preparaArchivio(const Estrazioni &archivio) const
{
    const int n = static_cast<int>(archivio.size());
    scrivi(CartellaProgramma::Archivio, codificaTutti(archivio));
    scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(archivio)));
    scrivi(CartellaProgramma::TabellaMesi, codificaTutti(costruisciTabellaMesi(archivio)));
    scrivi(CartellaProgramma::IndiceAnni, codificaTutti(costruisciIndiceAnni(archivio)));
    // Group and pair statistics are built from fresh records over draws 1..n, so they agree with
    // the archive just written.
    std::vector<RecordGruppo> gruppi = recordGruppiClassici();
    aggiornaGruppi(gruppi, archivio, 1, n);
    scrivi(CartellaProgramma::StatisticheGruppi, codificaTutti(gruppi));
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, archivio, 1, n);
    scrivi(CartellaProgramma::StatisticheAmbi, codificaTutti(ambi));
}

Danno modificaFile(const QString &nome, std::function<void(QByteArray &)> modifica)
{
    // Name and function are captured by value, since the damage runs after this call returns.
    return [nome, modifica](const CartellaTemporanea &t) {
        QByteArray b = t.leggi(nome);
        modifica(b);
        t.scrivi(nome, b);
    };
}

Danno dimensioneFile(const QString &nome, qint64 dimensione)
{
    return [nome, dimensione](const CartellaTemporanea &t) {
        QFile f(t.percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(dimensione));
    };
}

Danno gruppiAlLimite()
{
    return modificaFile(CartellaProgramma::StatisticheGruppi, [](QByteArray &b) {
        // Overwrites 180 consecutive four-byte fields starting at byte 62 with the same bytes.
        for (int k = 0; k < 180; ++k)
            b.replace(62 + 4 * k, 4, QByteArray("\xfe\xff\xff\x7f", 4));
    });
}

QByteArray archivioReale()
{
    QFile f(QStringLiteral(KARVEL_SOURCE_DIR "/data/Archivio.Txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

std::vector<EstrazioneTesto> estrazioniDaTesto(const QByteArray &testo)
{
    std::vector<EstrazioneTesto> out;
    for (QByteArray riga : testo.split('\n')) {
        riga = riga.trimmed();
        // A draw line starts with a date dd/mm/yyyy.
        if (riga.size() < 10 || riga[2] != '/' || riga[5] != '/' || !std::isdigit(static_cast<unsigned char>(riga[0])))
            continue;
        const QList<QByteArray> campi = riga.split('|');
        // A draw line needs the date field and eleven wheel fields.
        if (campi.size() < 12)
            continue;
        EstrazioneTesto e;
        e.data = QString::fromLatin1(riga.left(10));
        for (int w = 1; w <= 11; ++w) {
            // `simplified` collapses repeated spaces so each piece is one number; a piece that is
            // not a number gives 0.
            const QList<QByteArray> n = campi[w].simplified().split(' ');
            for (int p = 0; p < 5 && p < n.size(); ++p)
                e.numeri[static_cast<std::size_t>(5 * (w - 1) + p)] = n[p].toInt();
        }
        out.push_back(e);
    }
    return out;
}

} // namespace karvel::test
