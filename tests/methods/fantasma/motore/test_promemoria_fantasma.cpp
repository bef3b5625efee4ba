// The play reminder of the FANTASMA window, byte for byte.

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "methods/fantasma/motore/Fantasma.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

QByteArray v()
{
    // The version line as Latin-1 bytes, to end the expected reminder.
    return rigaVersione().toLatin1();
}

// The caption gets the "Metodo FANTASMA - " prefix. The ambate line stands alone. The ambate and
// abbinamenti lines are joined twice, for MILANO/NAPOLI and for all wheels, and the lunghetta
// follows "Giocare la". testoWindows ends every line, including the last, with CRLF.
TEST(PromemoriaGioco, Fantasma)
{
    const QStringList p = {"Ambate     : 82 - 28", "Abbinamenti:  8 - 25", "Lunghetta  : 82 - 28 -  8 - 25"};
    const QByteArray atteso =
        "Metodo FANTASMA - Sequenze valide per il mese di Dicembre 2026:\r\n\r\nLe previsioni ricavate sono le seguenti:\r\n\r\n"
        "Per estratto sulle ruote di MILANO e NAPOLI:\r\nAmbate     : 82 - 28\r\n\r\n"
        "Per gioco di ambo e/o ambetto sulle ruote di MILANO e NAPOLI:\r\n"
        "Abbinare le Ambate     : 82 - 28 con i seguenti Abbinamenti:  8 - 25\r\n\r\n"
        "Per gioco di ambo e terno sulle ruote di MILANO e NAPOLI e NAZIONALE:\r\nGiocare la Lunghetta  : 82 - 28 -  8 - "
        "25\r\n\r\n"
        "Per gioco di ambo su TUTTE LE RUOTE :\r\nAbbinare le Ambate     : 82 - 28 con i seguenti Abbinamenti:  8 - 25\r\n\r\n" +
        v() + " Metodo FANTASMA.\r\n";
    EXPECT_EQ(testoWindows(PromemoriaGiocoFantasma("Sequenze valide per il mese di Dicembre 2026:", p)), atteso);
}

} // namespace
} // namespace karvel
