/*
 * Carries out the first-run installation over a program folder. It counts the draws held by the
 * text archive and by the downloaded copy, and sceltaAggiornamento picks which of them to offer.
 * opzioniPredefinite builds the default settings records, and scriviOpzioniPredefinite writes them
 * with the year taken from the current archive. creaCartelle makes Sistemi and Stampe.
 * spostaSistemi takes the number of systems files to move from the size of the systems index.
 */
#include "Installazione.h"

#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "core/FileSicuro.h"
#include "core/ValoreNumerico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace karvel
{

namespace
{

int16_t campo(int valore)
{
    // Keeps a value inside the 16-bit field: 40000 is stored as 32767, and -40000 as -32768.
    return static_cast<int16_t>(std::clamp(valore, -32768, 32767));
}

RecordOpzioni record(std::initializer_list<int> valori)
{
    // The values fill r.i from index 0 in order; fields past them keep their RecordOpzioni
    // defaults.
    RecordOpzioni r;
    std::size_t k = 0;
    for (int v : valori)
        r.i[k++] = campo(v);
    return r;
}

// Copies `origine` over `destinazione` (an older file there, or a link in its
// place, is replaced) and deletes the source once the copy is complete. A
// source that is a link is not the program's file: it is not copied.
bool sposta(const QString &origine, const QString &destinazione)
{
    // The size check below catches a short read. A partial copy then never replaces the
    // destination, and the source is kept.
    if (eLink(origine) || !QFileInfo(origine).isFile())
        return false;
    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenuto = sorgente.readAll();
    if (sorgente.error() != QFileDevice::NoError || contenuto.size() != sorgente.size() ||
        !sostituisciFile(destinazione, contenuto))
        return false;
    // The source is removed only after the destination was written; the result of the removal does
    // not change the return value.
    QFile::remove(origine);
    return true;
}

} // namespace

DimensioniSchermo dimensioniInTwips(int larghezzaPixel, int altezzaPixel)
{
    return {larghezzaPixel * 15, altezzaPixel * 15};
}

std::vector<RecordOpzioni> opzioniPredefinite(int annoUltimaEstrazione, const DimensioniSchermo &schermo)
{
    std::vector<RecordOpzioni> r(RecordOpzioniInstallate);
    // `n` is the 1-based record number. Records that are not set stay default-constructed.
    auto imposta = [&r](int n, std::initializer_list<int> valori) { r[static_cast<std::size_t>(n - 1)] = record(valori); };
    imposta(1, {1, 1});
    imposta(2, {3, 0, 0, 3, 0, 5, 0, 7});
    // The year before the last draw: 2024 gives 2023; no draw gives 0.
    imposta(50, {annoUltimaEstrazione > 0 ? annoUltimaEstrazione - 1 : 0, 6, 0, 50});
    imposta(71, {18, 45, 51});
    imposta(75, {18, 89, 101});
    imposta(76, {18, 45, 51});
    imposta(77, {18, 175, 179});
    imposta(78, {18, 45, 51});
    imposta(79, {18, 45, 51});
    // Negative screen sizes are stored as 0.
    imposta(100, {std::max(0, schermo.larghezzaTwips), std::max(0, schermo.altezzaTwips), 19000, 10900});
    return r;
}

StatoArchivioTesto leggiStatoArchivioTesto(const QByteArray &contenuto)
{
    StatoArchivioTesto s;
    s.presente = true;
    const QList<QByteArray> righe = righeDi(contenuto);
    // The five header and footer lines are not draws: 105 lines give 100, and fewer than 5 lines
    // give 0.
    s.estrazioni = std::max(0, static_cast<int>(righe.size()) - 5);
    // Scans from the end, so the date is the first 10 bytes of the last line eRigaEstrazione
    // accepts; it stays empty if there is none.
    for (qsizetype k = righe.size() - 1; k >= 0; --k) {
        if (eRigaEstrazione(righe[k])) {
            s.ultimaData = righe[k].left(10);
            break;
        }
    }
    return s;
}

StatoArchivioTesto statoArchivioTesto(const CartellaProgramma &cartella)
{
    const QString percorso = cartella.percorso(CartellaProgramma::ArchivioTesto);
    // A missing or unreadable file gives the default state, with presente false.
    if (!QFileInfo(percorso).isFile())
        return {};
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return leggiStatoArchivioTesto(f.readAll());
}

StatoCopiaArchivio statoCopiaArchivio(const CartellaProgramma &cartella)
{
    const FileRecord copia = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::CopiaArchivio));
    StatoCopiaArchivio s;
    s.presente = QFileInfo(copia.percorso()).isFile();
    if (!s.presente)
        return s;
    // The last whole record is read by its 1-based index, equal to the count; an empty copy leaves
    // the date empty.
    s.estrazioni = copia.conteggio();
    if (s.estrazioni > 0)
        s.ultimaData = RecordEstrazione::leggi(copia.leggi(s.estrazioni).constData()).data;
    return s;
}

int annoUltimaEstrazione(const CartellaProgramma &cartella)
{
    const FileRecord archivio = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio));
    const int n = archivio.conteggio();
    if (n < 1)
        return 0;
    const RecordEstrazione ultima = RecordEstrazione::leggi(archivio.leggi(n).constData());
    // Takes the year from the last 4 characters of the date, never below 0.
    return std::max(0, valoreNumerico(QString::fromLatin1(ultima.data.right(4))));
}

AggiornamentoInstallazione sceltaAggiornamento(int estrazioniCopia, int estrazioniTesto, int estrazioniLocali)
{
    // Copy 100, text 120, local 90 gives DaCopia. Copy 0, text 120, local 90 gives
    // DaArchivioTesto. Copy 80, text 120, local 90 gives Nessuno, because a downloaded copy rules
    // out the text.
    if (estrazioniCopia > estrazioniLocali)
        return AggiornamentoInstallazione::DaCopia;
    if (estrazioniCopia == 0 && estrazioniTesto > estrazioniLocali)
        return AggiornamentoInstallazione::DaArchivioTesto;
    return AggiornamentoInstallazione::Nessuno;
}

std::vector<FileMancante> fileMancanti(const CartellaProgramma &cartella)
{
    std::vector<FileMancante> out;
    // The checks run in the order of the notices.
    if (!cartella.esiste(CartellaProgramma::ArchivioTesto))
        out.push_back(FileMancante::ArchivioTesto);
    if (!cartella.esiste(CartellaProgramma::StatisticheAmbi))
        out.push_back(FileMancante::StatisticheAmbi);
    if (!cartella.esiste(CartellaProgramma::StatisticheGruppi))
        out.push_back(FileMancante::StatisticheGruppi);
    return out;
}

EsitoScrittura scriviOpzioniPredefinite(const CartellaProgramma &cartella, const DimensioniSchermo &schermo)
{
    FileRecord opzioni = fileDi<RecordOpzioni>(cartella.percorso(CartellaProgramma::Opzioni));
    // Record 50 comes from the archive as it is at this call, so an update that changes the
    // archive has to be applied before this.
    return opzioni.scriviTutto(codificaTutti(opzioniPredefinite(annoUltimaEstrazione(cartella), schermo)));
}

void creaCartelle(const CartellaProgramma &cartella)
{
    QDir radice(cartella.radice());
    for (const QString &nome : {CartellaProgramma::Sistemi, CartellaProgramma::Stampe})
        if (!QFileInfo(cartella.percorso(nome)).isDir())
            radice.mkdir(nome);
}

int spostaSistemi(const CartellaProgramma &cartella)
{
    const QFileInfo indice(cartella.percorso(IndiceSistemi));
    // Only whole 46-byte records count: 460 bytes give 10 systems, Karvel1..Karvel10, and a
    // trailing partial record is ignored.
    const int n = indice.isFile() ? static_cast<int>(indice.size() / LunghezzaRecordSistema) : 0;
    int spostati = 0;
    for (int i = 1; i <= n; ++i) {
        for (const QString &estensione : {QStringLiteral(".Sis"), QStringLiteral(".Txt")}) {
            const QString nome = QStringLiteral("Karvel%1%2").arg(i).arg(estensione);
            const QString destinazione = cartella.percorso(CartellaProgramma::Sistemi + QLatin1Char('/') + nome);
            // Each file counts on its own, so a system moved with both .Sis and .Txt adds 2.
            if (sposta(cartella.percorso(nome), destinazione))
                ++spostati;
        }
    }
    return spostati;
}

} // namespace karvel
