/*
 * Checks ScaricaFile against a local test HTTP server. A complete answer overwrites an existing
 * target, and a body with no length is read until the server closes. Every failure returns false,
 * leaves no file behind and leaves an existing target untouched. A missing destination folder
 * stops the call before any request is made.
 */
#include "shell/ServerHttpProva.h"
#include "shell/finestre/Scaricamento.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace karvel;
using test::ServerHttpProva;

namespace
{

// Short limits, 400 ms of inactivity and 1500 ms in all, so the server that never answers fails
// within the test's time.
ParametriScaricamento brevi()
{
    ParametriScaricamento p;
    p.inattivitaMs = 400;
    p.totaleMs = 1500;
    return p;
}

QStringList fileIn(const QString &cartella)
{
    // Hidden files are listed too, so a leftover partial file would show up. The case-insensitive
    // sort puts "b.dat" before "Karvel02w.Dat".
    return QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

// Bytes follow i*7+3 cut to a char (3, 10, 17, …), so a truncated, shifted or reordered write does
// not compare equal.
QByteArray corpo(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(static_cast<char>(i * 7 + 3));
    return b;
}

} // namespace

TEST(ScaricaFile, RispostaCompletaScrittaPerIntero)
{
    ServerHttpProva server;
    const QByteArray dati = corpo(300000);
    server.offri("/downloads/Karvel02.Dat", dati);
    server.offri("/senza-lunghezza", "fine alla chiusura", ServerHttpProva::Modo::SenzaLunghezza);
    test::CartellaTemporanea t;
    t.scrivi("Karvel02w.Dat", "vecchio");

    ASSERT_TRUE(ScaricaFile(server.url("/downloads/Karvel02.Dat"), t.percorso("Karvel02w.Dat"), brevi()));
    EXPECT_EQ(t.leggi("Karvel02w.Dat"), dati);
    ASSERT_TRUE(ScaricaFile(server.url("/senza-lunghezza"), t.percorso("b.dat"), brevi()));
    EXPECT_EQ(t.leggi("b.dat"), "fine alla chiusura");
    // Only the two targets remain, with no side file from either transfer.
    EXPECT_EQ(fileIn(t.cartella().radice()), (QStringList{"b.dat", "Karvel02w.Dat"}));
}

TEST(ScaricaFile, OgniFallimentoNonLasciaFile)
{
    ServerHttpProva server;
    const QByteArray dati = corpo(200000);
    server.offri("/muto", dati, ServerHttpProva::Modo::Muto);
    server.offri("/interrotta", dati, ServerHttpProva::Modo::Interrotta);
    server.offri("/grande", dati);

    ParametriScaricamento piccolo = brevi();
    // A 1000-byte ceiling against the 200000-byte body of "/grande", so only the size limit can
    // make this case fail.
    piccolo.massimoByte = 1000;
    struct Caso {
        const char *nome;
        QUrl url;
        ParametriScaricamento parametri;
    };
    const std::vector<Caso> casi = {
        {"404", server.url("/manca"), brevi()},
        {"never answers", server.url("/muto"), brevi()},
        {"cut half-way", server.url("/interrotta"), brevi()},
        {"larger than allowed", server.url("/grande"), piccolo},
        {"nobody listening", QUrl("http://127.0.0.1:1/x"), brevi()},
        {"not a web address", QUrl("file:///etc/hostname"), brevi()},
    };
    for (const Caso &c : casi) {
        test::CartellaTemporanea t;
        EXPECT_FALSE(ScaricaFile(c.url, t.percorso("Karvel02w.Dat"), c.parametri)) << c.nome;
        EXPECT_TRUE(fileIn(t.cartella().radice()).isEmpty())
            << c.nome << ": " << fileIn(t.cartella().radice()).join(' ').toStdString();

        // An existing file is left as it was.
        t.scrivi("ZQKOMA00.Dat", "precedente");
        // Second pass: the same failure aimed at a file that already exists must keep its old
        // contents.
        EXPECT_FALSE(ScaricaFile(c.url, t.percorso("ZQKOMA00.Dat"), c.parametri)) << c.nome;
        EXPECT_EQ(t.leggi("ZQKOMA00.Dat"), "precedente") << c.nome;
        EXPECT_EQ(fileIn(t.cartella().radice()), QStringList{"ZQKOMA00.Dat"}) << c.nome;
    }
    EXPECT_GE(server.richieste("/interrotta"), 2); // reached each time (the network layer may retry once)
}

TEST(ScaricaFile, CartellaNonScrivibileNonTentaNulla)
{
    ServerHttpProva server;
    server.offri("/a", "x");
    test::CartellaTemporanea t;
    EXPECT_FALSE(ScaricaFile(server.url("/a"), t.percorso("manca/a.dat"), brevi()));
    // No request reached the server, so the destination folder is checked before connecting.
    EXPECT_EQ(server.richieste("/a"), 0);
}
