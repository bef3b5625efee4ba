#pragma once
// Opening a text file that the program has just written in the user's text
// editor, without waiting for it: every report and export ends this way.
//
// Which editor is started:
//  - when the program folder holds "KarvelEditor.Txt" (Windows-1252 text),
//    its first non-empty line names the editor program (a full path, or a
//    name looked up on PATH) and each further non-empty line is one argument
//    given before the file, e.g. "gedit" or "kwrite", or "code" and "--new-window";
//  - otherwise the desktop's own application for text files (xdg-open on Linux).
// The editor is started directly with the file's path as one argument of its
// own: no command line is ever built from the path and no shell sees it, so
// blanks and quotes in the path are harmless.
//
// When the editor cannot be started, the notice box shows "Impossibile
// caricare il programma NOTEPAD.EXE di Windows." and the caller goes on.

#include "core/CartellaProgramma.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

namespace karvel
{

inline const QString FileEditore = QStringLiteral("KarvelEditor.Txt");

// The editor set in "KarvelEditor.Txt"; nothing when the file is missing or names no program.
struct ComandoEditore {
    QString programma;
    QStringList argomenti; // given before the file's path
};
std::optional<ComandoEditore> comandoEditoreDaTesto(const QByteArray &contenuto);
std::optional<ComandoEditore> comandoEditore(const CartellaProgramma &cartella);

// Starts the editor on `percorso`; false when it could not be started. No notice.
bool avviaEditoreTesti(const CartellaProgramma &cartella, const QString &percorso);

// Starts the editor on `percorso`; when it cannot be started, shows the
// notice box over `parent` and returns false.
bool ApriInNotepad(const CartellaProgramma &cartella, const QString &percorso, QWidget *parent = nullptr);

// For tests: replaces the desktop's opener (QDesktopServices::openUrl) while set.
void impostaApertoreDesktop(std::function<bool(const QUrl &)> apertore);
// For tests: replaces the start of the editor program (QProcess::startDetached) while set.
using AvviatoreEditore = std::function<bool(const QString &programma, const QStringList &argomenti)>;
void impostaAvviatoreEditore(AvviatoreEditore avviatore);

} // namespace karvel
