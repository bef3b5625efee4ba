// The pictures of the main window's buttons as the build stores them in the
// program's resources: each comes back pixel for pixel, and bytes that are
// not such a picture are refused rather than read out of bounds.

#include "shell/finestre/DisegniForm00.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace karvel;

TEST(DisegniForm00, OgniDisegnoTornaComeEraStato)
{
    const std::vector<DisegnoForm00> disegni = disegniForm00();
    QSet<QString> nomi;
    for (const DisegnoForm00 &d : disegni) {
        EXPECT_FALSE(nomi.contains(d.nome)) << d.nome.toStdString();
        nomi.insert(d.nome);
        const QPixmap disegno = d.disegna();
        ASSERT_FALSE(disegno.isNull()) << d.nome.toStdString();
        const QByteArray salvato = codificaDisegno(disegno);
        const auto *dati = reinterpret_cast<const uchar *>(salvato.constData());
        const QImage letta = immagineDisegno(dati, salvato.size());
        EXPECT_EQ(letta, disegno.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)) << d.nome.toStdString();
    }
    // Every icon at both sizes of the buttons, the 13 method balls, the 2 link pictures.
    EXPECT_EQ(nomi.size(), 2 * (static_cast<int>(Icona::Informazioni) + 1) + NumeroMetodi + 2);
}

TEST(DisegniForm00, ByteCheNonSonoUnDisegnoRifiutati)
{
    const QByteArray buono = codificaDisegno(disegniForm00().front().disegna());
    const auto *dati = reinterpret_cast<const uchar *>(buono.constData());
    struct Caso {
        const char *nome;
        QByteArray bytes;
    };
    QByteArray larghezzaZero = buono;
    larghezzaZero[0] = larghezzaZero[1] = larghezzaZero[2] = larghezzaZero[3] = '\0';
    QByteArray altezzaNegativa = buono;
    altezzaNegativa[7] = '\x80';
    const Caso casi[] = {
        {"empty", QByteArray()},        {"header only", buono.left(8)}, {"one byte short", buono.chopped(1)},
        {"one byte more", buono + 'x'}, {"width 0", larghezzaZero},     {"negative height", altezzaNegativa},
    };
    for (const Caso &c : casi)
        EXPECT_TRUE(immagineDisegno(reinterpret_cast<const uchar *>(c.bytes.constData()), c.bytes.size()).isNull()) << c.nome;
    EXPECT_FALSE(immagineDisegno(dati, buono.size()).isNull());
}
