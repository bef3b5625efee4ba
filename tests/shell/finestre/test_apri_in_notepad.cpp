/*
 * Tests how ApriInNotepad hands a text file to an outside editor, and what the user sees when that
 * fails. EditoreFinto, installed in the folder, records the arguments it receives. Avvisi catches
 * each Form04 notice box, and impostaApertoreDesktop replaces the desktop opener with a lambda.
 * Further tests check that comandoEditoreDaTesto parses the editor configuration text into a
 * program and its arguments.
 */
#include "maintenance/EditoreFinto.h"
#include "support/Fixture.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;
using karvel::test::EditoreFinto;

namespace
{
// The middle line of the one notice shown when no editor starts; blank lines come before and after
// it.
const QString kNotepad = QStringLiteral("Impossibile caricare il programma NOTEPAD.EXE di Windows.");

// Answers every notice box and keeps its lines.
struct Avvisi {
    std::vector<QStringList> righe;
    // Dialogs other than Form04 are neither pressed nor recorded; the lambda returns 0 for every
    // dialog.
    InterceptoreTemporaneo interceptore{[this](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            righe.push_back(box->righe());
            box->premi(0);
        }
        return 0;
    }};
};
} // namespace

TEST(ApriInNotepad, LEditoreRiceveIlPercorsoComeUnSoloArgomento)
{
    CartellaTemporanea t;
    EditoreFinto editore;
    // The configured argument itself contains a blank and must arrive whole, before the path.
    editore.installa(t.cartella(), {QStringLiteral("--nuova finestra")});
    // Blanks, quotes and a shell's special characters in the name stay inside the one argument.
    QDir(t.cartella().radice()).mkdir("Stampe");
    const QString percorso = t.percorso(QStringLiteral("Stampe/Estrazioni 2025 \"prova\" $HOME; ls.Txt"));
    t.scrivi(QStringLiteral("Stampe/Estrazioni 2025 \"prova\" $HOME; ls.Txt"), "testo\r\n");

    Avvisi avvisi;
    EXPECT_TRUE(ApriInNotepad(t.cartella(), percorso));
    EXPECT_EQ(editore.argomenti(), (QStringList{QStringLiteral("--nuova finestra"), percorso}));
    EXPECT_TRUE(avvisi.righe.empty());
}

TEST(ApriInNotepad, SenzaEditoreUnAvviso)
{
    CartellaTemporanea t;
    t.scrivi("Report.Txt", "x\r\n");
    const QString percorso = t.percorso("Report.Txt");

    // A configured program that does not exist.
    t.scrivi(FileEditore, "/non/esiste/editor\r\n");
    {
        Avvisi avvisi;
        EXPECT_FALSE(ApriInNotepad(t.cartella(), percorso));
        ASSERT_EQ(avvisi.righe.size(), 1u);
        EXPECT_EQ(avvisi.righe[0], (QStringList{QString(), kNotepad, QString()}));
    }

    // No configuration: the desktop's application, refused here; then accepted.
    QFile::remove(t.percorso(FileEditore));
    std::vector<QUrl> aperti;
    bool accetta = false;
    // The lambda records every URL it is given and answers with accetta. Only the two
    // ApriInNotepad calls reach it, so two URLs are recorded.
    impostaApertoreDesktop([&](const QUrl &u) {
        aperti.push_back(u);
        return accetta;
    });
    {
        Avvisi avvisi;
        EXPECT_FALSE(ApriInNotepad(t.cartella(), percorso));
        EXPECT_EQ(avvisi.righe.size(), 1u);
        accetta = true;
        EXPECT_TRUE(ApriInNotepad(t.cartella(), percorso));
        EXPECT_EQ(avvisi.righe.size(), 1u);
        // A file that is not there is never handed to an editor.
        EXPECT_FALSE(avviaEditoreTesti(t.cartella(), t.percorso("Manca.Txt")));
        EXPECT_EQ(avvisi.righe.size(), 1u);
    }
    // An empty function puts the desktop opener back for the tests that follow.
    impostaApertoreDesktop({});
    ASSERT_EQ(aperti.size(), 2u);
    EXPECT_EQ(aperti[0], QUrl::fromLocalFile(percorso));
}

TEST(ApriInNotepad, FileDiConfigurazione)
{
    EXPECT_FALSE(comandoEditoreDaTesto(""));
    EXPECT_FALSE(comandoEditoreDaTesto("\r\n   \r\n"));
    // Blank lines are skipped. The first remaining line, trimmed, is the program, and its inner
    // blanks are kept. Each later non-blank line is one argument, and the lone byte \xe8 comes
    // back as è.
    const auto c = comandoEditoreDaTesto("\r\n  /opt/Editor di testo/bin/editor  \r\n-n\r\n\r\n--titolo=Caff\xe8\n");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->programma, "/opt/Editor di testo/bin/editor");
    EXPECT_EQ(c->argomenti, (QStringList{"-n", QStringLiteral("--titolo=Caffè")}));
}
