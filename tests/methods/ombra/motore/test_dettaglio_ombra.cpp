// One rule on one case and one pair on one case, as the OMBRA window shows them.

#include "FixtureOmbra.h"
#include "methods/ombra/motore/DettaglioOmbra.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

// Draws 1..4: case draws 1 and 3 (BARI 1 2 45 3 4), draws 2 and 4 with BARI 5 50 85 90 0; 4 draws seen.
ContestoOmbra contestoProva(int colpi, std::array<int, 2> ruoteGioco = {1, 2})
{
    ContestoOmbra c;
    c.totale = 4;
    c.mesi = 2;
    c.colpi = colpi;
    c.ruoteGioco = ruoteGioco;
    for (int w : ruoteGioco)
        c.ruote[static_cast<std::size_t>(w)] = true;
    return c;
}

Estrazioni archivioProva()
{
    Estrazioni a = test::mesiOmbra(3, {5, 50, 85, 90, 0});
    a.pop_back();             // the third month's case draw: draws 1..4 remain
    a[3].setNumero(2, 1, 45); // CAGLIARI in draw 4
    return a;
}

TEST(DettaglioOmbra, RegolaSuUnCaso)
{
    const Estrazioni a = archivioProva();
    const CasoOmbra primo{1, 1, QStringLiteral("05/01/2001")};
    const struct {
        const char *nome;
        RegolaOmbra regola;
        CasoOmbra caso;
        int numero;
        QString partner;
        int conteggio;
        std::vector<int> estrazioni;
    } casi[] = {
        {"45 + 50 = 5 passando 90", {1, 3, 50}, primo, 5, QStringLiteral("50"), 2, {2, 3}},
        {"45 + 45 = 90, partner 09", {1, 3, 45}, primo, 90, QStringLiteral("09"), 1, {2, 3}},
        {"una ruota senza numeri: N e' l'incremento", {11, 2, 85}, primo, 85, QStringLiteral("58"), 1, {2, 3}},
        {"il caso numerato M gioca dopo l'archivio",
         {1, 3, 50},
         {2, 3, QStringLiteral("05/02/2001")},
         5,
         QStringLiteral("50"),
         0,
         {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const std::optional<DettaglioCaso> d = dettaglioCaso(a, contestoProva(2), c.regola, c.caso);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->numero, c.numero);
        EXPECT_EQ(d->partner, c.partner);
        EXPECT_EQ(d->conteggio, c.conteggio);
        EXPECT_EQ(d->estrazioni, c.estrazioni);
    }
    const std::optional<DettaglioCaso> d = dettaglioCaso(a, contestoProva(2), casi[0].regola, casi[0].caso);
    EXPECT_EQ(d->numeri, (std::array<int, 5>{1, 2, 45, 3, 4}));
    EXPECT_EQ(d->posizione, 3);
    EXPECT_EQ(d->data, QStringLiteral(" 05/01/2001"));
    EXPECT_TRUE(d->evidenziate[0][0] && d->evidenziate[0][1]); // 5 and 50 in draw 2
    EXPECT_FALSE(d->evidenziate[0][5]);                        // draw 3: BARI 1 2 45 3 4

    // No case (storico 0), or no rule yet: nothing to show.
    EXPECT_FALSE(dettaglioCaso(a, contestoProva(2), casi[0].regola, CasoOmbra{}).has_value());
    EXPECT_FALSE(dettaglioCaso(a, contestoProva(2), RegolaOmbra{}, casi[0].caso).has_value());
}

TEST(DettaglioOmbra, VerificaDiUnaCoppia)
{
    const Estrazioni a = archivioProva();
    // Case 3, three colpi: draw 4 (BARI 5 50 85 90, CAGLIARI 45) and two draws not yet held.
    VerificaCoppia v = verificaCoppia(a, contestoProva(3), 3, 45, 54);
    EXPECT_TRUE(v.eseguita);
    EXPECT_EQ(v.estrazioni, (std::vector<QString>{QStringLiteral("4"), QStringLiteral("?"), QStringLiteral("?")}));
    EXPECT_TRUE(v.coppiaUscita);
    EXPECT_EQ(v.uscite, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(v.colpo, 1);
    EXPECT_EQ(v.ruota, 2);

    // 5 is on BARI at position 1 and 50 at position 2: BARI is named; two cells.
    v = verificaCoppia(a, contestoProva(3), 3, 5, 50);
    EXPECT_EQ(v.uscite, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(v.ruota, 1);

    // At position 1 BARI holds 5 and CAGLIARI 45: the second wheel is named.
    v = verificaCoppia(a, contestoProva(3), 3, 5, 45);
    EXPECT_EQ(v.ruota, 2);

    // With one play wheel nothing is counted on the second.
    v = verificaCoppia(a, contestoProva(3, {1, 0}), 3, 45, 54);
    EXPECT_FALSE(v.coppiaUscita);
    EXPECT_FALSE(v.grigliaUsata[1]);

    // A pair with a 0 fills the grid without colouring; no case (0) does nothing.
    v = verificaCoppia(a, contestoProva(3), 3, 0, 1);
    EXPECT_TRUE(v.eseguita);
    EXPECT_FALSE(v.colorata);
    EXPECT_EQ(v.celle[0][0], 5);
    EXPECT_FALSE(verificaCoppia(a, contestoProva(3), 0, 5, 50).eseguita);
}

} // namespace
} // namespace karvel
