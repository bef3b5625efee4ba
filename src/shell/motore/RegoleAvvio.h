#pragma once
// Rules of the main window's start-up that need no window: where the
// download server is, whether a downloaded archive copy is kept, and the
// command line of the FTP client.

#include "core/CartellaProgramma.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace karvel
{

// The file whose first line names the download server ("http://host:port").
inline const QString FileServer = QStringLiteral("KarvelServer.Txt");
// Fixed paths on the server.
inline const QString PercorsoCopiaArchivio = QStringLiteral("/downloads/Karvel02.Dat");
inline const QString PercorsoFileVersione = QStringLiteral("/downloads/ZQKOMA00.Dat");
// Files of the program folder read at start-up.
inline const QString FileVersione = QStringLiteral("ZQKOMA00.Dat");
inline const QString FileFtp = QStringLiteral("KarvelFtp.Txt");
inline const QString ProgrammaConfigurazione = QStringLiteral("Form0000.Exe");

// The server named by the first line of `contenuto` (Windows-1252 text):
// an http or https address with a host. Nothing for anything else.
std::optional<QUrl> serverDaTesto(const QByteArray &contenuto);
// The server of the program folder; nothing when KarvelServer.Txt is missing or unusable.
std::optional<QUrl> serverDownload(const CartellaProgramma &cartella);
// `percorso` ("/downloads/...") on the server, after any folder the server address holds.
QUrl indirizzoSulServer(const QUrl &server, const QString &percorso);

// Keep rule of the downloaded archive copy: kept only when it is made of
// whole 128-byte records and holds more draws than the local archive. A
// copy with a partial record is never kept: its last draw would be cut.
bool copiaDaTenere(qint64 dimensioneCopia, qint64 dimensioneArchivio);

// The first item of the FTP command file: up to a comma or the end of the
// first line, blanks around it dropped, enclosing double quotes removed.
QString primoElemento(const QByteArray &contenuto);

} // namespace karvel
