#pragma once
// Folders for the update tests: an archive rebuilt from the first draws of a
// text archive, the reference of a complete rebuild, and snapshots of the
// data files that tell a file rewritten with the same bytes from one left alone.

#include "core/ArchivioTesto.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "support/Fixture.h"
#include "support/StampaTesto.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sys/stat.h>

namespace karvel::test
{

// The draws of the real text archive.
inline const Estrazioni &estrazioniReali()
{
    static const Estrazioni a = leggiArchivioTesto(archivioReale()).archivio;
    return a;
}

inline Estrazioni primi(const Estrazioni &a, std::size_t n)
{
    return Estrazioni(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n));
}

// Rebuilds the folder's files from the text archive of `archivio`, then puts
// `testoFinale` (when given) in place of Archivio.Txt.
inline void ricostruisci(const CartellaTemporanea &t, const Estrazioni &archivio, const QByteArray &testoFinale = {})
{
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivio));
    if (archivio.empty()) {
        // The rebuild refuses a text archive with no draws: an empty archive as installed.
        t.preparaArchivio({});
    } else {
        const EsitoRicostruzione e = ricostruisciArchivi(t.cartella());
        ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    }
    if (!testoFinale.isNull())
        t.scrivi(CartellaProgramma::ArchivioTesto, testoFinale);
}

// Content and identity of every file of a folder: equal snapshots mean that
// no file was replaced, written, created or deleted.
struct StatoFile {
    QByteArray contenuto;
    ino_t inode = 0;
    long long mtime = 0;
    bool operator==(const StatoFile &) const = default;
};
inline std::map<QString, StatoFile> istantanea(const CartellaTemporanea &t)
{
    std::map<QString, StatoFile> m;
    const QDir dir(t.cartella().radice());
    for (const QString &nome : dir.entryList(QDir::Files | QDir::Hidden)) {
        struct stat st {
        };
        const QByteArray percorso = QFile::encodeName(dir.filePath(nome));
        ::stat(percorso.constData(), &st);
        m[nome] = {t.leggi(nome), st.st_ino, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return m;
}

} // namespace karvel::test
