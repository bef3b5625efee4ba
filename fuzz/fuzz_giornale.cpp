// The recovery of an interrupted change from whatever journal is found in
// the program folder, with a working file beside each data file. It never
// touches a file outside the folder or one that is not a data file or a
// working file of one; a journal it does not take is set aside whole.
#include "Comune.h"
#include "core/ScritturaAtomica.h"

#include <map>

using namespace karvel;

namespace
{

using Stato = std::map<QString, QByteArray>;

// The files of a folder and of its systems folder (named "Sistemi/...").
Stato statoDi(const QString &cartella)
{
    Stato out;
    const QDir d(cartella);
    for (const QString &sotto : {QString(), CartellaProgramma::Sistemi + QLatin1Char('/')})
        for (const QString &voce : QDir(d.filePath(sotto)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile f(d.filePath(sotto + voce));
            out[sotto + voce] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
        }
    return out;
}

bool diLavoro(const QString &nome)
{
    for (const char *suffisso : {".nuovo", ".vecchio"})
        if (nome.endsWith(QLatin1String(suffisso), Qt::CaseInsensitive))
            return ScritturaAtomica::nomeAmmesso(nome.chopped(static_cast<int>(qstrlen(suffisso))));
    return nome.compare(ScritturaAtomica::NomeGiornale + QStringLiteral(".nuovo"), Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 1)
        return 0;
    static QTemporaryDir radice;
    const QDir fuori(radice.path());
    fuori.mkpath(QStringLiteral("programma"));
    const QString cartella = fuori.filePath(QStringLiteral("programma"));
    for (const auto &[nome, contenuto] : statoDi(cartella))
        QFile::remove(QDir(cartella).filePath(nome));
    fuori.mkpath(QStringLiteral("programma/Sistemi"));
    const CartellaProgramma c(cartella);

    // The first byte chooses which files of a change are on the disk.
    const uint8_t scelta = dati[0];
    const QStringList dati3 = {CartellaProgramma::Archivio, CartellaProgramma::IndiceEstrazioni, QStringLiteral("karvel03.dat")};
    for (int k = 0; k < 3; ++k) {
        if (scelta & (1 << k))
            fuzz::scrivi(c, dati3[k], "vecchio " + dati3[k].toLatin1());
        if (scelta & (8 << k))
            fuzz::scrivi(c, dati3[k] + QStringLiteral(".nuovo"), "nuovo " + dati3[k].toLatin1());
        if ((scelta & (1 << k)) == 0 && (scelta & 0x40))
            fuzz::scrivi(c, dati3[k] + QStringLiteral(".vecchio"), "vecchio " + dati3[k].toLatin1());
    }
    // A saved system: the old and the new of its sequence file (bit 7).
    const QString sistema = QStringLiteral("Sistemi/Karvel1.Sis");
    if (scelta & 0x80) {
        fuzz::scrivi(c, sistema, "vecchio " + sistema.toLatin1());
        fuzz::scrivi(c, sistema + QStringLiteral(".nuovo"), "nuovo " + sistema.toLatin1());
    }
    fuzz::scrivi(c, QStringLiteral("Sistemi/schema.txt"), "dell'utente");
    fuzz::scrivi(c, QStringLiteral("foto.jpg"), "dell'utente");
    fuzz::scrivi(c, QStringLiteral("foto.jpg.nuovo"), "dell'utente");
    for (const QString &p : {fuori.filePath(QStringLiteral("vittima")), fuori.filePath(QStringLiteral("vittima.nuovo")),
                             fuori.filePath(QStringLiteral("vittima.vecchio"))}) {
        QFile f(p);
        VERIFICA(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("fuori");
    }
    const QByteArray giornale = fuzz::byteDi(dati + 1, n - 1);
    fuzz::scrivi(c, ScritturaAtomica::NomeGiornale, giornale);
    const Stato prima = statoDi(cartella);
    const Stato fuoriPrima = statoDi(radice.path());

    const ScritturaAtomica::Recupero esito = ScritturaAtomica::recupera(cartella);
    const Stato dopo = statoDi(cartella);
    VERIFICA(statoDi(radice.path()) == fuoriPrima);
    VERIFICA(dopo.at(QStringLiteral("foto.jpg")) == "dell'utente");
    VERIFICA(dopo.at(QStringLiteral("foto.jpg.nuovo")) == "dell'utente");
    VERIFICA(dopo.at(QStringLiteral("Sistemi/schema.txt")) == "dell'utente");
    switch (esito) {
    case ScritturaAtomica::Recupero::Scartato: {
        // Set aside whole, nothing else touched.
        Stato atteso = prima;
        atteso.erase(ScritturaAtomica::NomeGiornale);
        atteso[ScritturaAtomica::NomeGiornaleScartato] = giornale;
        VERIFICA(dopo == atteso);
        break;
    }
    case ScritturaAtomica::Recupero::Completato:
        // Every file is a data file holding one of its two contents, and no working file is left.
        for (const auto &[nome, contenuto] : dopo) {
            VERIFICA(!diLavoro(nome));
            VERIFICA(nome != ScritturaAtomica::NomeGiornale);
            if (ScritturaAtomica::nomeAmmesso(nome))
                VERIFICA(contenuto == "vecchio " + nome.toLatin1() || contenuto == "nuovo " + nome.toLatin1());
        }
        for (const auto &[nome, contenuto] : prima)
            if (!ScritturaAtomica::nomeAmmesso(nome) && !diLavoro(nome) && nome != ScritturaAtomica::NomeGiornale)
                VERIFICA(dopo.count(nome) && dopo.at(nome) == contenuto);
        break;
    case ScritturaAtomica::Recupero::Niente:
    case ScritturaAtomica::Recupero::Fallito:
        VERIFICA(false); // a journal was there, and every file can be moved
    }
    // A second recovery finds nothing to do.
    VERIFICA(ScritturaAtomica::recupera(cartella) == ScritturaAtomica::Recupero::Niente);
    return 0;
}
