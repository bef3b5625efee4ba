/*
 * Starts a text editor on a file without waiting for it. `avviaEditoreTesti` first tries the
 * program named in the editor file of the program folder and falls back to the desktop's opener;
 * `ApriInNotepad` adds the notice when both fail. Two replaceable launchers sit in function-local
 * statics: while one is set, it is called in place of QProcess or QDesktopServices.
 */
#include "ApriInNotepad.h"

#include "Form04.h"
#include "core/FileRecord.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

namespace karvel
{

namespace
{
// Empty until impostaApertoreDesktop sets it; while it is empty, the real desktop opener is used.
std::function<bool(const QUrl &)> &apertoreDesktop()
{
    static std::function<bool(const QUrl &)> apertore;
    return apertore;
}
AvviatoreEditore &avviatoreEditore()
{
    static AvviatoreEditore avviatore;
    return avviatore;
}
} // namespace

std::optional<ComandoEditore> comandoEditoreDaTesto(const QByteArray &contenuto)
{
    QStringDecoder cp1252("windows-1252");
    const QString testo = cp1252.decode(contenuto);
    ComandoEditore comando;
    // Splits on CRLF, CR or LF, so a file written on any platform gives the same lines. Blank
    // lines are skipped, the first remaining line is the program, and later lines are arguments.
    for (const QString &riga : testo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString voce = riga.trimmed();
        if (voce.isEmpty())
            continue;
        if (comando.programma.isEmpty())
            comando.programma = voce;
        else
            comando.argomenti << voce;
    }
    // A file with no non-empty line names no program, so the caller falls back to the desktop
    // opener.
    if (comando.programma.isEmpty())
        return std::nullopt;
    return comando;
}

std::optional<ComandoEditore> comandoEditore(const CartellaProgramma &cartella)
{
    const FileRecord file(cartella.percorso(FileEditore), 1);
    if (!file.esiste())
        return std::nullopt;
    return comandoEditoreDaTesto(file.leggiTutto());
}

bool avviaEditoreTesti(const CartellaProgramma &cartella, const QString &percorso)
{
    // A missing path, or one that is a directory, fails before anything is started.
    if (!QFileInfo(percorso).isFile())
        return false;
    // The file's path goes last, after the arguments from the editor file. An editor file that
    // names no program also falls through to the desktop opener.
    if (const auto comando = comandoEditore(cartella)) {
        const QStringList argomenti = comando->argomenti + QStringList{percorso};
        if (avviatoreEditore())
            return avviatoreEditore()(comando->programma, argomenti);
        // Detached, so the call returns at once; the result only says whether the program started.
        return QProcess::startDetached(comando->programma, argomenti);
    }
    // Made absolute so the URL does not depend on the current directory.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath());
    if (apertoreDesktop())
        return apertoreDesktop()(url);
    return QDesktopServices::openUrl(url);
}

bool ApriInNotepad(const CartellaProgramma &cartella, const QString &percorso, QWidget *parent)
{
    if (avviaEditoreTesti(cartella, percorso))
        return true;
    avviso(parent, QString(), QStringLiteral("Impossibile caricare il programma NOTEPAD.EXE di Windows."));
    return false;
}

void impostaApertoreDesktop(std::function<bool(const QUrl &)> apertore)
{
    // Passing an empty function brings back the real opener.
    apertoreDesktop() = std::move(apertore);
}

void impostaAvviatoreEditore(AvviatoreEditore avviatore)
{
    avviatoreEditore() = std::move(avviatore);
}

} // namespace karvel
