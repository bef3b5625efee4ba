#pragma once
// A small sound program folder kept in memory: 20 draws from January 1939
// with their indexes and statistics (a dozen groups). Each input starts from it again.

#include "Comune.h"
#include "core/Archivio.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"

#include <QDate>
#include <QFileInfo>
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

// The last draw before NAZIONALE (storico 3896, 30/04/2005, 35th of its
// year), after which the rules of the later era hold. Only the draw is kept:
// a folder of 3896 draws would cost some 30 ms an input.
inline const RecordEstrazione &ultimaSenzaNazionale()
{
    static const RecordEstrazione r = [] {
        RecordEstrazione u;
        u.storico = BaseNazionale;
        u.data = QByteArrayLiteral("30/04/2005");
        u.numeroAnno = 35;
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                u.setNumero(w, p, 1 + ((w * 11) % 18) * 5 + (p - 1));
        return u;
    }();
    return r;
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

// The sound folder again. Only what the last input changed is written back
// and only what it added is removed: writing the whole folder for every
// input would cost more than most inputs do. A file is compared with its
// sound content only when it may have changed since (the pair file alone is
// 400 KB, read again for every input otherwise).
inline const CartellaProgramma &cartellaIniziale()
{
    static QTemporaryDir dir;
    static const CartellaProgramma cartella(dir.path());
    const File &iniziali = fileIniziali();
    QDir d(dir.path());
    for (const QFileInfo &voce : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (voce.isDir() && !voce.isSymLink())
            VERIFICA(QDir(voce.filePath()).removeRecursively());
        else if (!iniziali.contains(voce.fileName()))
            VERIFICA(d.remove(voce.fileName()));
    }
    for (const auto &[nome, contenuto] : iniziali) {
        const QString percorso = cartella.percorso(nome);
        if (intatto(percorso))
            continue;
        if (!contiene(cartella, nome, contenuto))
            scrivi(cartella, nome, contenuto);
        segnaIntatto(percorso);
    }
    return cartella;
}

// Whether the data files of the folder are still those of the sound folder.
inline bool cartellaInvariata(const CartellaProgramma &c)
{
    for (const auto &[nome, contenuto] : fileIniziali())
        if (!contiene(c, nome, contenuto))
            return false;
    return true;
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

} // namespace karvel::fuzz
