#pragma once
// Replaces several files as one change, so that the files are always all old
// or all new, even when the process dies or the machine stops half-way:
//  1. every new content is written beside its file ("name.nuovo") and flushed
//     to disk;
//  2. a small journal naming the files is written, flushed, and the folder
//     flushed: from here on the change is decided;
//  3. each old file is moved aside and its new one renamed into place; the
//     folder is flushed;
//  4. the old files and the journal are removed.
// A journal left by an interrupted change is completed (or, when the change
// was being undone after a failure, rolled back) by `completaInterrotta`,
// which every change runs first on its folder and the program runs at
// start-up. Used wherever one operation rewrites more than one data file.
// The journal names only the program's data files and the work files written
// as one set (Karvel60.Tmp and Karvel61.Tmp, OTCT01.Dat, OTAS01.Dat and
// OTEP01.Dat), by their bare names in the folder of the journal or, for a
// saved system, as "Sistemi/Karvel<id>.Sis" and ".Txt": a journal that names
// anything else was not written by this program and is set aside whole,
// touching no file. No file is written through a symbolic link: a link in
// place of a file is replaced by the new file, and a journal that is a link
// is set aside.

#include "CausaErrore.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <vector>

namespace karvel
{

class ScritturaAtomica
{
public:
    // Stages the complete new content of the file at `percorso`.
    void prepara(const QString &percorso, QByteArray contenuto);
    // Writes and swaps in everything staged. On failure nothing has changed
    // (unless the result says the change is left pending): the result holds
    // the errno of the call that failed and the file it was writing, which
    // `errore` (when given) names too.
    EsitoScrittura esegui(QString *errore = nullptr);

    // Name of the journal kept in the folder of the first file while a
    // change is under way.
    static inline const QString NomeGiornale = QStringLiteral("Karvel.Jrn");
    // Completes or rolls back a change interrupted in `cartella`. True when
    // no journal is left (nothing to do, or done); false when a file could
    // not be moved (the journal stays for the next attempt).
    static bool completaInterrotta(const QString &cartella);
    static bool giornalePresente(const QString &cartella);
    // A change under way or cut short in `cartella` (or its systems folder):
    // a journal, or a working file ("*.nuovo", "*.vecchio") of any name.
    // Whatever lays out a folder leaves such a folder alone: the change is
    // the user's, and the next start of the program completes it.
    static bool modificaInSospeso(const QString &cartella);

    enum class Recupero {
        Niente,     // no journal: working files no journal names were removed
        Completato, // an interrupted change was completed or rolled back
        Fallito,    // a file could not be moved: the journal stays
        Scartato,   // the journal was not valid: renamed to NomeGiornaleScartato, nothing touched
    };
    static Recupero recupera(const QString &cartella);
    static inline const QString NomeGiornaleScartato = QStringLiteral("Karvel.Jrn.non-valido");
    // Whether `nome` (relative to the folder of the journal) names a data
    // file a change may replace.
    static bool nomeAmmesso(const QString &nome);
    // After a failed `esegui`: the change could be neither finished nor undone
    // (the journal stays, and the next start completes it).
    bool inSospeso() const { return inSospeso_; }
    // After a failed `esegui`: the errno of the call that failed (0 when none told one).
    int codiceErrore() const { return codice_; }

    // For tests: make the k-th file operation (0-based) fail with errno `codice`.
    void simulaGuasto(int operazione, int codice = EIO)
    {
        guasto_ = operazione;
        codiceGuasto_ = codice;
    }
    // For tests: the folder flush right after the journal fails (the journal
    // is in place all the same), or the journal that undoes a failed change
    // cannot be written.
    void simulaGuastoSincronizzazione() { guastoSincronizzazione_ = true; }
    void simulaGuastoGiornaleRitorno() { guastoRitorno_ = true; }
    // For tests of an interrupted change: the process ends at once (no clean
    // up, as if killed) right after the k-th rename of a file (from 1), or
    // right after the journal is written when k is 0. -1 switches it off.
    static void arrestoDopoRinomina(int k);

private:
    struct Voce {
        QString percorso;
        QByteArray contenuto;
    };
    bool passo(int &codice);
    std::vector<Voce> voci_;
    int guasto_ = -1;
    int codiceGuasto_ = EIO;
    int operazioni_ = 0;
    bool guastoSincronizzazione_ = false;
    bool guastoRitorno_ = false;
    bool inSospeso_ = false;
    int codice_ = 0;
};

} // namespace karvel
