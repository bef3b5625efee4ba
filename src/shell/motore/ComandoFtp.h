#pragma once
// The external FTP client: its command line is the first item of
// "KarvelFtp.Txt" in the program folder (an item ends at a comma or at the
// line end; a quoted item runs to its closing quote).

#include "core/CartellaProgramma.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace karvel
{

inline const QString FileComandoFtp = QStringLiteral("KarvelFtp.Txt");

// The first item of a text file's content (Windows-1252).
QString primoElementoTesto(const QByteArray &contenuto);

// The command line, when the file exists and its first item is not empty.
std::optional<QString> comandoFtpDaFile(const CartellaProgramma &cartella);

} // namespace karvel
