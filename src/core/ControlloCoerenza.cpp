#include "ControlloCoerenza.h"

#include "Archivio.h"
#include "FileRecord.h"
#include "ScritturaAtomica.h"
#include "Validazione.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>

namespace karvel
{

namespace
{

// The largest group file the classic tables can make, with room to spare.
constexpr qint64 MassimoGruppi = 20000;

// Checks that a record file exists and has a whole number of records, at
// most `massimo`. Gives its record count, or -1 after noting the fault.
qint64 controllaLunghezza(const CartellaProgramma &cartella, const QString &nome, int lunghezza, qint64 massimo,
                          QStringList &problemi)
{
    const QFileInfo fi(cartella.percorso(nome));
    if (!fi.exists())
        return 0; // read as an empty file; the archive against the index tells whether one is missing
    if (!fi.isFile()) {
        problemi << QStringLiteral("%1 non è un file.").arg(nome);
        return -1;
    }
    const qint64 dimensione = fi.size();
    if (dimensione % lunghezza != 0) {
        problemi << QStringLiteral("%1 danneggiato: lunghezza non valida (%2 byte).").arg(nome).arg(dimensione);
        return -1;
    }
    if (dimensione / lunghezza > massimo) {
        problemi << QStringLiteral("%1 danneggiato: troppo grande (%2 byte).").arg(nome).arg(dimensione);
        return -1;
    }
    return dimensione / lunghezza;
}

bool entro(qint64 v, qint64 minimo, qint64 massimo)
{
    return v >= minimo && v <= massimo;
}

void controllaAmbi(const CartellaProgramma &cartella, int n, QStringList &problemi)
{
    const QString nome = CartellaProgramma::StatisticheAmbi;
    const QFileInfo fi(cartella.percorso(nome));
    if (!fi.isFile() || fi.size() != static_cast<qint64>(RecordAmbo::RecordConteggio) * RecordAmbo::Lunghezza) {
        problemi << QStringLiteral("%1 danneggiato: lunghezza non valida (%2 byte).").arg(nome).arg(fi.size());
        return;
    }
    // A block of records at a time, straight from the bytes: this runs at
    // start-up and before every window that reads the archive, and needs
    // neither a copy of the whole file nor 4006 decoded records.
    QFile file(fi.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        problemi << QStringLiteral("%1 non può essere letto.").arg(nome);
        return;
    }
    // The largest value of each field on each wheel. Read as unsigned, a
    // negative value is above every one of them: one comparison a field.
    struct Massimi {
        uint16_t ultimaUscita, numeroAnno, frequenza, ritardoMassimo;
    };
    std::array<Massimi, 12> massimi{};
    for (int w = 0; w < 12; ++w) {
        const int limite = w == 11 ? std::max(0, n - BaseNazionale) : n;
        // Wheel 0 counts the pair once for every wheel it came out on.
        const int frequenzaMassima = std::min(w == 0 ? 10 * limite : limite, int{INT16_MAX});
        massimi[static_cast<std::size_t>(w)] = {static_cast<uint16_t>(limite), 999, static_cast<uint16_t>(frequenzaMassima),
                                                static_cast<uint16_t>(limite)};
    }
    constexpr int RecordPerBlocco = 64;
    std::array<char, RecordPerBlocco * RecordAmbo::Lunghezza> blocco;
    for (int primo = 0; primo < RecordAmbo::RecordConteggio; primo += RecordPerBlocco) {
        const int quanti = std::min(RecordPerBlocco, RecordAmbo::RecordConteggio - primo);
        const qint64 byte = qint64{quanti} * RecordAmbo::Lunghezza;
        if (file.read(blocco.data(), byte) != byte) {
            problemi << QStringLiteral("%1 non può essere letto.").arg(nome);
            return;
        }
        for (int k = 0; k < quanti; ++k) {
            const char *record = blocco.data() + k * RecordAmbo::Lunghezza;
            if (primo + k == RecordAmbo::NumeroAmbi) { // the count record
                if (QByteArray(record, 6) != RecordAmbo::chiaveConteggio(n))
                    problemi << QStringLiteral("%1 non corrisponde alle %2 estrazioni dell'archivio.").arg(nome).arg(n);
                return;
            }
            for (int w = 0; w < 12; ++w) {
                const RecordAmbo::Valori v = RecordAmbo::leggiValori(record + 6 + 8 * w);
                const Massimi &m = massimi[static_cast<std::size_t>(w)];
                if (static_cast<uint16_t>(v.ultimaUscita) > m.ultimaUscita ||
                    static_cast<uint16_t>(v.numeroAnno) > m.numeroAnno || static_cast<uint16_t>(v.frequenza) > m.frequenza ||
                    static_cast<uint16_t>(v.ritardoMassimo) > m.ritardoMassimo) {
                    problemi << QStringLiteral("%1 danneggiato: valori impossibili per l'ambo %2.")
                                    .arg(nome, QString::fromLatin1(record, 6).simplified());
                    return;
                }
            }
        }
    }
}

void controllaGruppi(const CartellaProgramma &cartella, int n, QStringList &problemi)
{
    const QString nome = CartellaProgramma::StatisticheGruppi;
    if (controllaLunghezza(cartella, nome, RecordGruppo::Lunghezza, MassimoGruppi, problemi) < 0)
        return;
    const auto gruppi = fileDi<RecordGruppo>(cartella.percorso(nome)).leggiRecords<RecordGruppo>();
    const qint64 nNazionale = std::max(0, n - BaseNazionale);
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        for (int w = 0; w < 12; ++w) {
            const qint64 limite = w == 11 ? nNazionale : n;
            // At most C(5, t) wins on a wheel per draw, ten wheels together on wheel 0.
            const qint64 vinciteMassime = (w == 0 ? 10 : 1) * 10 * limite;
            for (int t = 1; t <= 5; ++t)
                if (!entro(gruppi[g].valore(w, t, RecordGruppo::Frequenza), 0, vinciteMassime) ||
                    !entro(gruppi[g].valore(w, t, RecordGruppo::UltimaUscita), 0, limite) ||
                    !entro(gruppi[g].valore(w, t, RecordGruppo::RitardoMassimo), 0, limite)) {
                    problemi << QStringLiteral("%1 danneggiato: valori impossibili nel gruppo %2.").arg(nome).arg(g + 1);
                    return;
                }
        }
}

} // namespace

Coerenza controllaCoerenza(const CartellaProgramma &cartella)
{
    Coerenza out;
    QStringList &problemi = out.problemi;
    if (!ScritturaAtomica::completaInterrotta(cartella.radice()))
        problemi << QStringLiteral("Una scrittura degli archivi interrotta non può essere completata.");

    // The statistics files the rebuild makes again, and nothing else can.
    for (const QString &nome : {CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi})
        if (!QFileInfo::exists(cartella.percorso(nome))) {
            problemi << QStringLiteral("Il file %1 non è presente nella cartella di lavoro.").arg(nome);
            out.incompleta = problemi.size() == 1;
            return out;
        }

    // Lengths first: nothing is loaded from a file of the wrong size.
    const qint64 n = controllaLunghezza(cartella, CartellaProgramma::Archivio, RecordEstrazione::Lunghezza, MaxStorico, problemi);
    const qint64 nIndice = controllaLunghezza(cartella, CartellaProgramma::IndiceEstrazioni, RecordIndiceEstrazione::Lunghezza,
                                              MaxStorico, problemi);
    const qint64 anni = 9999 - AnnoIniziale + 1;
    const qint64 nMesi = controllaLunghezza(cartella, CartellaProgramma::TabellaMesi, RecordMesiAnno::Lunghezza, anni, problemi);
    const qint64 nAnni = controllaLunghezza(cartella, CartellaProgramma::IndiceAnni, RecordAnno::Lunghezza, anni, problemi);
    if (n < 0)
        return out;
    if (n == 0) {
        // An empty archive (a missing file reads as empty) has an empty draw index.
        if (nIndice > 0)
            problemi << QStringLiteral("L'indice %1 ha %2 estrazioni, l'archivio nessuna.")
                            .arg(CartellaProgramma::IndiceEstrazioni)
                            .arg(nIndice);
        return out;
    }

    const Estrazioni archivio = caricaArchivio(cartella);
    const int totale = static_cast<int>(archivio.size());
    for (int k = 0; k < totale; ++k)
        if (archivio[static_cast<std::size_t>(k)].storico != k + 1) {
            problemi << QStringLiteral("%1 danneggiato: il record %2 ha lo storico %3.")
                            .arg(CartellaProgramma::Archivio)
                            .arg(k + 1)
                            .arg(archivio[static_cast<std::size_t>(k)].storico);
            return out;
        }
    // Every draw under the rules of the rebuild: a damaged record anywhere
    // would be exported into a text archive the rebuild then refuses.
    const ControlloArchivio controllo = controllaArchivio(archivio, Provenienza::ArchivioTesto);
    if (!controllo.ok()) {
        problemi
            << QStringLiteral("%1: estrazione storica %2 non valida.").arg(CartellaProgramma::Archivio).arg(controllo.storico);
        QString dettaglio = controllo.motivo;
        if (!dettaglio.isEmpty())
            dettaglio[0] = dettaglio[0].toUpper();
        problemi << dettaglio;
        return out;
    }

    // The index files, exactly as they are made from the archive.
    if (nIndice >= 0) {
        const auto indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni))
                                .leggiRecords<RecordIndiceEstrazione>();
        if (indice != costruisciIndiceEstrazioni(archivio))
            problemi << QStringLiteral("L'indice %1 non corrisponde all'archivio %2.")
                            .arg(CartellaProgramma::IndiceEstrazioni, CartellaProgramma::Archivio);
    }
    if (nMesi >= 0 && fileDi<RecordMesiAnno>(cartella.percorso(CartellaProgramma::TabellaMesi)).leggiRecords<RecordMesiAnno>() !=
                          costruisciTabellaMesi(archivio))
        problemi << QStringLiteral("La tabella dei mesi %1 non corrisponde all'archivio.").arg(CartellaProgramma::TabellaMesi);
    if (nAnni >= 0 && fileDi<RecordAnno>(cartella.percorso(CartellaProgramma::IndiceAnni)).leggiRecords<RecordAnno>() !=
                          costruisciIndiceAnni(archivio))
        problemi << QStringLiteral("L'indice degli anni %1 non corrisponde all'archivio.").arg(CartellaProgramma::IndiceAnni);

    controllaAmbi(cartella, totale, problemi);
    controllaGruppi(cartella, totale, problemi);
    return out;
}

QStringList righeIncoerenza(const Coerenza &coerenza)
{
    return {coerenza.incompleta ? QStringLiteral("Gli archivi sono incompleti:")
                                : QStringLiteral("Gli archivi sono danneggiati:"),
            coerenza.problemi.value(0), QStringLiteral("E' necessario eseguire la funzione <Ricostruzione base dati>.")};
}

} // namespace karvel
