#pragma once
// A small sound program folder kept in memory: 20 draws from January 1939
// with their indexes and statistics (a dozen groups). Each input starts from it again.

#include "Comune.h"
#include "core/Archivio.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"

#include <QDate>
#include <map>

namespace karvel::fuzz
{

inline Estrazioni archivioIniziale()
{
    Estrazioni a;
    QDate data(1939, 1, 7);
    for (int s = 1; s <= 20; ++s) {
        RecordEstrazione r;
        r.storico = static_cast<int16_t>(s);
        r.data = data.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                r.setNumero(w, p, 1 + ((s * 7 + w * 11) % 18) * 5 + (p - 1));
        r.numeroAnno = static_cast<int16_t>(s);
        r.ordinaleMese = static_cast<int16_t>(ordinaleMeseDopo(a.empty() ? nullptr : &a.back(), data.month()));
        a.push_back(r);
        data = data.addDays(7);
    }
    return a;
}

using File = std::map<QString, QByteArray>;

inline const File &fileIniziali()
{
    static const File file = [] {
        const Estrazioni a = archivioIniziale();
        const int n = static_cast<int>(a.size());
        // A few groups are enough, and keep each input quick.
        std::vector<RecordGruppo> gruppi = recordGruppiClassici();
        gruppi.resize(std::min<std::size_t>(gruppi.size(), 12));
        aggiornaGruppi(gruppi, a, 1, n);
        std::vector<RecordAmbo> ambi = ambiAzzerati();
        aggiornaAmbi(ambi, a, 1, n);
        return File{{CartellaProgramma::Archivio, codificaTutti(a)},
                    {CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(a))},
                    {CartellaProgramma::TabellaMesi, codificaTutti(costruisciTabellaMesi(a))},
                    {CartellaProgramma::IndiceAnni, codificaTutti(costruisciIndiceAnni(a))},
                    {CartellaProgramma::StatisticheGruppi, codificaTutti(gruppi)},
                    {CartellaProgramma::StatisticheAmbi, codificaTutti(ambi)}};
    }();
    return file;
}

inline const CartellaProgramma &cartellaIniziale()
{
    const CartellaProgramma &c = cartellaVuota();
    for (const auto &[nome, contenuto] : fileIniziali())
        scrivi(c, nome, contenuto);
    return c;
}

// The draws of the sound archive with `danno` laid over its bytes from
// `dove` (taken modulo its length); a damage as long as the archive or longer
// is the archive itself (at most 120 draws, to keep each input quick).
inline Estrazioni archivioDanneggiato(const QByteArray &danno, int dove)
{
    QByteArray bytes = fileIniziali().at(CartellaProgramma::Archivio);
    if (danno.size() < bytes.size())
        bytes.replace(dove % bytes.size(), danno.size(), danno);
    else
        bytes = danno.left(120 * RecordEstrazione::Lunghezza);
    return decodificaTutti<RecordEstrazione>(bytes);
}

inline File fileDi(const CartellaProgramma &c)
{
    File out;
    for (const auto &[nome, contenuto] : fileIniziali())
        out[nome] = leggi(c, nome);
    return out;
}

} // namespace karvel::fuzz
