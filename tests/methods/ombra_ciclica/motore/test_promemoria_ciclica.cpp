// The play reminder of the OMBRA CICLICA window, byte for byte.

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "methods/ombra_ciclica/motore/OmbraCiclica.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

// Returns the version line as Latin-1 bytes, so it can be joined onto the expected byte literal
// below.
QByteArray v()
{
    return rigaVersione().toLatin1();
}

TEST(PromemoriaGioco, Ciclica)
{
    const QByteArray atteso =
        "Metodo OMBRA CICLICA - S\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n"
        "Per sorte di ambata, ambo e superiori sulle ruote di MILANO / NAPOLI:\r\na\r\nb\r\nc\r\nd\r\ne\r\n\r\n"
        "Per sorte di ambo e superiori sul TUTTE LE RUOTE:\r\nd\r\ne\r\n\r\n" +
        v() + " Metodo OMBRA CICLICA by DOVRENTI & Karvel Software..\r\n";
    // The first group lists all five numbers on the given wheels and the TUTTE LE RUOTE group only
    // the last two, d and e. The version line ends in two dots, and every line ends in CR LF.
    EXPECT_EQ(testoWindows(PromemoriaGiocoCiclica("S", "MILANO / NAPOLI", {"a", "b", "c", "d", "e"})), atteso);
}

} // namespace
} // namespace karvel
