#pragma once
// The web addresses that the windows show or open. They are settings of the
// program's maker: change them here and nowhere else.

#include <QString>

namespace karvel::indirizzi
{

// Home page of the maker (the logo of the information window).
inline const QString SitoKarvel = QStringLiteral("https://www.karvel.example/");
// The group's page on a social network with its winning tickets.
inline const QString PaginaSocialKarvel = QStringLiteral("https://social.karvel.example/vincite");
// Contact address shown beside "Mail:".
inline const QString MailKarvel = QStringLiteral("info@karvel.example");

// The public pages of the draw results and of the game (main window's links,
// insertion window), and an archive of past draws (insertion window).
inline const QString IndirizzoEstrazioni = QStringLiteral("https://www.lotto-italia.it/lotto/estrazioni-e-vincite");
inline const QString IndirizzoGiocoLotto = QStringLiteral("https://www.adm.gov.it/portale/lotto");
inline const QString IndirizzoArchivioEstrazioni = QStringLiteral("https://www.lottologia.com/lotto/archivio-estrazioni/");

} // namespace karvel::indirizzi
