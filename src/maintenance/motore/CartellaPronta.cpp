#include "CartellaPronta.h"

#include "Installazione.h"
#include "RicostruzioneArchivi.h"
#include "core/BloccoCartella.h"
#include "core/CartelleUtente.h"
#include "core/FileSicuro.h"
#include "core/ScritturaAtomica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace karvel
{

namespace
{

// The files a layout writes: the user's draws live in them.
const QStringList &fileDellaCartella()
{
    static const QStringList nomi = {CartellaProgramma::ArchivioTesto,  CartellaProgramma::IndiceEstrazioni,
                                     CartellaProgramma::Archivio,       CartellaProgramma::TabellaMesi,
                                     CartellaProgramma::IndiceAnni,     CartellaProgramma::StatisticheGruppi,
                                     CartellaProgramma::StatisticheAmbi};
    return nomi;
}

// One line per file: its name and the SHA-256 of its bytes ("-" when missing).
QByteArray improntaDi(const CartellaProgramma &cartella)
{
    QByteArray out;
    for (const QString &nome : fileDellaCartella()) {
        QFile f(cartella.percorso(nome));
        QByteArray somma("-");
        if (f.open(QIODevice::ReadOnly)) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            h.addData(&f);
            somma = h.result().toHex();
        }
        out += nome.toUtf8() + ' ' + somma + '\n';
    }
    return out;
}

bool qualcheFile(const CartellaProgramma &cartella)
{
    for (const QString &nome : fileDellaCartella())
        if (cartella.esiste(nome))
            return true;
    return false;
}

// Whether the folder holds any record file of the archive (the text archive
// aside, which is the user's to give).
bool qualcheArchivio(const CartellaProgramma &cartella)
{
    for (const QString &nome : fileDellaCartella())
        if (nome != CartellaProgramma::ArchivioTesto && cartella.esiste(nome))
            return true;
    return false;
}

} // namespace

EsitoCartellaPronta preparaCartellaPronta(const QString &testo, const CartellaProgramma &cartella, const QString &impronta,
                                          QString *dettaglio)
{
    auto esito = [&](EsitoCartellaPronta e, const QString &spiegazione) {
        if (dettaglio)
            *dettaglio = spiegazione;
        return e;
    };
    // A program running from the folder holds it: the layout waits for the next build.
    BloccoCartella blocco(cartella.radice());
    if (QFileInfo(cartella.radice()).isDir() && blocco.prendi() == BloccoCartella::Esito::GiaAperta)
        return esito(EsitoCartellaPronta::LasciataAllUtente,
                     QStringLiteral("%1 is open in a running Karvel (process %2): left as it is")
                         .arg(cartella.radice())
                         .arg(blocco.processoProprietario()));
    if (ScritturaAtomica::modificaInSospeso(cartella.radice()))
        return esito(EsitoCartellaPronta::LasciataAllUtente,
                     QStringLiteral("%1 holds a change under way (%2, or a *.nuovo or *.vecchio file): left as it is "
                                    "(the next start of the program completes it)")
                         .arg(cartella.radice(), ScritturaAtomica::NomeGiornale));
    QFile letta(impronta);
    const QByteArray ultima = letta.open(QIODevice::ReadOnly) ? letta.readAll() : QByteArray();
    if (qualcheFile(cartella) && (ultima.isEmpty() || ultima != improntaDi(cartella)))
        return esito(EsitoCartellaPronta::LasciataAllUtente,
                     QStringLiteral("%1 holds data changed since the build laid it out: left as it is "
                                    "(remove its data files to lay it out again from the shipped archive)")
                         .arg(cartella.radice()));

    QDir().mkpath(cartella.radice());
    const QString destinazione = cartella.percorso(CartellaProgramma::ArchivioTesto);
    QFile sorgente(testo);
    if (!sorgente.open(QIODevice::ReadOnly) || !sostituisciFile(destinazione, sorgente.readAll()))
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("cannot copy %1").arg(testo));
    // Every file, the statistics with the program's own groups, from the text.
    const EsitoRicostruzione r = ricostruisciArchivi(cartella);
    if (!r.ok())
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("rebuild failed: %1").arg(r.dettaglio));
    if (!sostituisciFile(impronta, improntaDi(cartella)))
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("cannot write %1").arg(impronta));
    return esito(EsitoCartellaPronta::Preparata, QStringLiteral("%1 draws in %2").arg(r.estrazioni).arg(cartella.radice()));
}

QString cartellaDatiUtente()
{
    return cartellaUtente(QStandardPaths::AppDataLocation);
}

QString cartellaDelProgramma(const QStringList &argomenti, const QString &cartellaEseguibile)
{
    return argomenti.mid(1).contains(OpzioneCartellaUtente) ? cartellaDatiUtente() : cartellaEseguibile;
}

namespace
{

// Stages a copy of `origine`'s file `da` as the file `a` of the folder, when the file is there.
bool copiaSeEsiste(ScritturaAtomica &commit, const CartellaProgramma &origine, const QString &da,
                   const CartellaProgramma &cartella, const QString &a, EsitoScrittura &errore)
{
    QFile f(origine.percorso(da));
    if (!QFileInfo(f.fileName()).isFile())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        errore = EsitoScrittura::daErrno(f.fileName());
        return false;
    }
    commit.prepara(cartella.percorso(a), f.readAll());
    return true;
}

} // namespace

EsitoCartellaUtente riempiCartellaUtente(const CartellaProgramma &origine, const CartellaProgramma &cartella,
                                         EsitoScrittura *errore, QString *dettaglio)
{
    auto fallita = [&](const EsitoScrittura &e) {
        if (errore)
            *errore = e;
        return EsitoCartellaUtente::Errore;
    };
    if (qualcheArchivio(cartella) || ScritturaAtomica::giornalePresente(cartella.radice()))
        return EsitoCartellaUtente::GiaPronta;
    const bool conSistemi = !cartella.esiste(IndiceSistemi) && origine.esiste(IndiceSistemi);
    if (EsitoScrittura e = creaCartella(conSistemi ? cartella.percorso(CartellaProgramma::Sistemi) : cartella.radice()); !e)
        return fallita(e);

    // The user's own text archive, when there is one, is what the folder is
    // made from; the shipped files otherwise.
    const bool dalTesto = cartella.esiste(CartellaProgramma::ArchivioTesto);
    EsitoScrittura e;
    ScritturaAtomica commit;
    if (!dalTesto)
        for (const QString &nome : fileDellaCartella())
            if (!copiaSeEsiste(commit, origine, nome, cartella, nome, e))
                return fallita(e);
    if (conSistemi) {
        if (!copiaSeEsiste(commit, origine, IndiceSistemi, cartella, IndiceSistemi, e))
            return fallita(e);
        // The systems files lie beside the index in a folder not yet
        // installed, in "Sistemi" in one that is; they go into "Sistemi".
        const int n = static_cast<int>(QFileInfo(origine.percorso(IndiceSistemi)).size() / LunghezzaRecordSistema);
        for (int i = 1; i <= n; ++i)
            for (const QString &estensione : {QStringLiteral(".Sis"), QStringLiteral(".Txt")}) {
                const QString nome = QStringLiteral("Karvel%1%2").arg(i).arg(estensione);
                const QString inSistemi = CartellaProgramma::Sistemi + QLatin1Char('/') + nome;
                const QString da = origine.esiste(nome) ? nome : inSistemi;
                if (!copiaSeEsiste(commit, origine, da, cartella, inSistemi, e))
                    return fallita(e);
            }
    }
    // The systems go in first: a start cut short after them fills the archive
    // again, since the folder still holds none of its files.
    if (const EsitoScrittura scritto = commit.esegui(); !scritto)
        return fallita(scritto);
    if (!dalTesto)
        return EsitoCartellaUtente::Riempita;
    const EsitoRicostruzione r = ricostruisciArchivi(cartella);
    if (r.codice == EsitoRicostruzione::ErroreScrittura)
        return fallita(r.scrittura);
    if (!r.ok()) {
        if (dettaglio)
            *dettaglio = r.dettaglio;
        return EsitoCartellaUtente::TestoNonValido;
    }
    return EsitoCartellaUtente::RicostruitaDalTesto;
}

} // namespace karvel
