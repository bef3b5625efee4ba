#pragma once
// The maker's addresses that the windows show or open. They are settings of
// the program's maker: change them here and nowhere else.

#include <QString>

namespace karvel::indirizzi {

// Home page of the maker (the logo of the information window).
inline const QString SitoKarvel = QStringLiteral("https://www.karvel.example/");
// The group's page on a social network with its winning tickets.
inline const QString PaginaSocialKarvel = QStringLiteral("https://social.karvel.example/vincite");
// Contact address shown beside "Mail:".
inline const QString MailKarvel = QStringLiteral("info@karvel.example");

}  // namespace karvel::indirizzi
