// The systems windows end to end: a system created in the editor, listed by
// the manager, tested for integrity, developed on six numbers and saved twice,
// and the development checked against a draw; with the exact bytes of the
// index, sequence, notes and development files. Then the editor's refusals,
// the manager's filters, order and deletion, and damaged systems.

#include "core/FileSicuro.h"
#include "core/Impostazioni.h"
#include "core/ValoreNumerico.h"
#include "support/CauseScrittura.h"
#include "support/Fixture.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"
#include "support/UtenteFinto.h"
#include "tables_systems/finestre/Form20.h"
#include "tables_systems/finestre/Form21.h"
#include "tables_systems/finestre/Form22.h"
#include "tables_systems/finestre/Form23.h"
#include "tables_systems/finestre/Form24.h"
#include "tables_systems/motore/Sistemi.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/TabelloneNumeri.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace
{

constexpr int RuotaRoma = 8;

QByteArray i16(int v)
{
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xff);
    b[1] = static_cast<char>((v >> 8) & 0xff);
    return b;
}

void selezionaRiga(QListWidget *l, int riga)
{
    l->setCurrentRow(riga);
    emit l->itemClicked(l->item(riga));
}

void selezionaTesto(QListWidget *l, const QString &testo)
{
    const auto trovati = l->findItems(testo, Qt::MatchExactly);
    ASSERT_EQ(trovati.size(), 1) << testo.toStdString();
    selezionaRiga(l, l->row(trovati.front()));
}

// The index record of system `id` of `n` numbers in `s` sequences of type
// `tipo`, its title as the editor makes it.
RecordSistema recordSistema(int id, int n, int s, int tipo, int garanzia)
{
    RecordSistema r;
    r.idSistema = static_cast<int16_t>(id);
    r.titolo = QStringLiteral(" %1 Numeri in %2 %3").arg(n).arg(s).arg(nomeTipoCombinazione(tipo)).toLatin1().leftJustified(30);
    r.tipoCombinazione = static_cast<int16_t>(tipo);
    r.impostaGaranzia(garanzia);
    r.quantitaNumeri = static_cast<int16_t>(n);
    r.numeroSequenze = static_cast<int16_t>(s);
    return r;
}

// Types a sequence in the editor's boxes and confirms it.
void digita(Form22 &f, const QStringList &posizioni)
{
    for (int i = 1; i <= 10; ++i)
        f.Text3(i)->setText(i <= posizioni.size() ? posizioni[i - 1] : QString());
    f.Command7()->click();
}

// Four draws: BARI of draw 3 holds 5, 23, 45 and two numbers not played.
Estrazioni archivio()
{
    return archivioDi({
        {QStringLiteral("07/01/1939"), {{RuotaBari, {1, 2, 3, 4, 6}}}},
        {QStringLiteral("14/01/1939"), {{RuotaBari, {7, 8, 9, 10, 11}}}},
        {QStringLiteral("21/01/1939"), {{RuotaBari, {45, 80, 5, 23, 81}}, {RuotaRoma, {12, 34, 67, 1, 2}}}},
        {QStringLiteral("28/01/1939"), {{RuotaBari, {20, 21, 22, 24, 25}}}},
    });
}

class SistemiFinestreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.preparaArchivio(archivio());
        QDir(t.cartella().radice()).mkdir(QStringLiteral("Sistemi"));
        QDir(t.cartella().radice()).mkdir(QStringLiteral("Stampe"));
        Form22::dimenticaAvvisoGaranzia();
        Form23::impostaOggi([] { return QDate(2026, 12, 13); });
    }
    void TearDown() override { Form23::impostaOggi({}); }
    // System `id` of `n` numbers in `s` sequences of type `tipo`, saved.
    void salvaSistema(int id, int n, int s, int tipo, int garanzia, const std::vector<std::vector<int>> &sequenze)
    {
        ASSERT_EQ(LibreriaSistemi(t.cartella()).salva(recordSistema(id, n, s, tipo, garanzia), sequenze, QString()),
                  LibreriaSistemi::Esito::Ok);
    }
    // System 1, saved and selected in record 20.
    void sistemaScelto(int n, int s, int tipo, int garanzia, const std::vector<std::vector<int>> &sequenze)
    {
        salvaSistema(1, n, s, tipo, garanzia, sequenze);
        RecordOpzioni sel;
        sel.i[0] = 1;
        Impostazioni(t.cartella()).scrivi(RecordSistemaSelezionato, sel);
    }
    CartellaTemporanea t;
};

} // namespace

TEST_F(SistemiFinestreTest, CreatoElencatoVerificatoSviluppatoEControllato)
{
    UtenteFinto utente;
    Form20 gestione(t.cartella());
    EXPECT_EQ(gestione.windowTitle(), QStringLiteral("Sistemi"));
    EXPECT_EQ(gestione.List1()->count(), 0);
    EXPECT_EQ(gestione.Label2()->text(), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(t.percorso(QStringLiteral("Karvel08.Dat"))));

    // NUOVO: 6 numbers in 4 terzine, ambo guaranteed, with notes holding quotes.
    utente.altre = [&](QDialog &d) {
        auto *f = qobject_cast<Form22 *>(&d);
        if (!f)
            return 0;
        schermata(*f, QStringLiteral("Form22_testata"));
        f->Text2(0)->setText(QStringLiteral("6"));
        for (int k = 0; k < 4; ++k)
            f->Command5(1)->click();
        EXPECT_EQ(f->Text2(1)->text(), QStringLiteral(" 4"));
        f->Text2(1)->setText(QStringLiteral("4"));
        clicca(f->Option1(3));
        clicca(f->Option2(2));
        f->Text4()->setPlainText(QStringLiteral("Il \"mio\" sistema\nseconda riga"));
        f->Command6()->click();
        EXPECT_TRUE(f->Frame2()->isVisible() || !f->Frame2()->isHidden());
        EXPECT_EQ(f->Label2()->text(), QStringLiteral("Inserimento sistema : 6 Numeri in 4 Terzine"));
        EXPECT_TRUE(f->Text3(3)->isVisibleTo(f));
        EXPECT_FALSE(f->Text3(4)->isVisibleTo(f));
        digita(*f, {"01", "02", "03"});
        digita(*f, {"04", "05", "06"});
        digita(*f, {"06", "1", "03"});
        digita(*f, {"02", "04", "05"});
        EXPECT_EQ(f->Label6(0)->text(), QStringLiteral(" 4/4"));
        EXPECT_EQ(test::testiLista(f->List2()), (QStringList{"Seq 01 02 03 04 05 06 07 08 09 10", "  1 01 02 03", "  2 04 05 06",
                                                             "  3 06 01 03", "  4 02 04 05"}));
        schermata(*f, QStringLiteral("Form22_sequenze"));
        EXPECT_FALSE(f->Command9(1)->isEnabled());
        f->Command1()->click();
        EXPECT_TRUE(f->Command9(1)->isEnabled());
        f->Command9(1)->click();
        return 1;
    };
    gestione.Command4(0)->click();
    // The missing-guarantee notice did not show (AMBO chosen); the save notice did.
    EXPECT_EQ(
        utente.avviso(),
        (QStringList{QString(), QStringLiteral("Il sistema digitato/modificato è stato correttamente inserito."), QString()}));

    const QByteArray titolo = QByteArray(" 6 Numeri in 4 Terzine").leftJustified(30);
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")),
              i16(1) + titolo + i16(0) + i16(3) + QByteArray(" 2  ") + i16(6) + i16(4) + i16(0));
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")),
              i16(1) + QByteArray("010203              ") + i16(2) + QByteArray("040506              ") + i16(3) +
                  QByteArray("060103              ") + i16(4) + QByteArray("020405              "));
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Txt")), QByteArray("\"Il \"\"mio\"\" sistema\r\nseconda riga\"\r\n"));

    // Listed, and its details.
    ASSERT_EQ(test::testiLista(gestione.List1()), QStringList{QStringLiteral("  6 numeri in   4 Terzine              1")});
    selezionaRiga(gestione.List1(), 0);
    EXPECT_EQ(gestione.Label4(4)->text(), QStringLiteral("TERZINE"));
    EXPECT_EQ(gestione.Label4(6)->text(), QStringLiteral("AMBO"));
    EXPECT_EQ(gestione.Label4(8)->text(), QStringLiteral(" 6"));
    EXPECT_EQ(gestione.Label4(10)->text(), QStringLiteral(" 4"));
    EXPECT_EQ(gestione.Label4(14)->text(), QStringLiteral(" 4"));
    EXPECT_EQ(gestione.Text1()->toPlainText(), QStringLiteral("Il \"mio\" sistema\nseconda riga"));
    schermata(gestione, QStringLiteral("Form20"));

    // Integrity: the pairs 1-4, 1-5, 2-6, 3-4, 3-5 are in no sequence.
    utente.altre = [&](QDialog &d) {
        auto *f = qobject_cast<Form21 *>(&d);
        if (!f)
            return 0;
        EXPECT_EQ(f->Label1(0)->text(), QString::fromLatin1(titolo));
        EXPECT_EQ(f->Label3()->text(), QStringLiteral(" 4"));
        EXPECT_EQ(f->List6()->item(2)->text(), QStringLiteral("Sequenza n°   3: 06 01 03                     "));
        EXPECT_FALSE(f->Option1(3)->isEnabled());
        f->Command2()->click();
        const QStringList r = f->righeRisultato();
        EXPECT_EQ(r.size(), 15);
        EXPECT_EQ(r[0], QStringLiteral("    1 Ambo:  1  2 Frequenza =   1"));
        EXPECT_EQ(r[1], QStringLiteral("    2 Ambo:  1  3 Frequenza =   2"));
        EXPECT_EQ(r[2], QStringLiteral("    3 Ambo:  1  4 Frequenza =    0"));
        EXPECT_EQ(f->Label2(1)->text(), QStringLiteral("Mancano delle combinazioni di gioco!"));
        // First press of the frequency button: highest first, ties in their order.
        f->CmdOrdina1(1)->click();
        EXPECT_EQ(f->righeRisultato()[0], r[1]);
        EXPECT_EQ(f->righeRisultato()[14].left(5), QStringLiteral("   11"));
        schermata(*f, QStringLiteral("Form21"));
        return 1;
    };
    gestione.Command6(0)->click();
    EXPECT_EQ(Impostazioni(t.cartella()).leggi(RecordSistemaSelezionato).i[0], 1);

    // Development on 5, 12, 23, 34, 45, 67 on BARI, saved twice.
    QString primo;
    utente.altre = [&](QDialog &d) {
        auto *f = qobject_cast<Form23 *>(&d);
        if (!f)
            return 0;
        EXPECT_EQ(f->Label6()->text(), QString::fromLatin1(titolo));
        for (int n : {5, 12, 23, 34, 45})
            f->scegli(n);
        f->Command14()->click();
        EXPECT_EQ(f->Label3()->text(), QStringLiteral("Aumentare la quantità dei numeri giocati"));
        f->scegli(67);
        f->scegli(90);
        f->Command14()->click();
        EXPECT_EQ(f->Label3()->text(), QStringLiteral("Ridurre la quantità dei numeri giocati"));
        f->scegli(90);
        EXPECT_EQ(f->Label9(1)->text(), QStringLiteral("6"));
        clicca(f->Option1(1));
        f->Command20()->click(); // nothing saved yet
        f->Command14()->click();
        EXPECT_EQ(test::testiLista(f->List5()), (QStringList{"Sequenza   1:  5 12 23", "Sequenza   2: 34 45 67",
                                                             "Sequenza   3:  5 23 67", "Sequenza   4: 12 34 45"}));
        f->Command1()->click();
        primo = f->percorsoSalvato();
        f->Command1()->click();
        schermata(*f, QStringLiteral("Form23"));
        return 1;
    };
    gestione.Command6(1)->click();
    const QString nome1 = QStringLiteral("BARI - 6 Numeri in 4 Terzine 13-12-2026 001.Txt");
    const QString nome2 = QStringLiteral("BARI - 6 Numeri in 4 Terzine 13-12-2026 002.Txt");
    EXPECT_EQ(QFileInfo(primo).fileName(), nome1);
    const QByteArray sviluppo = QByteArray("Sviluppo del sistema: ") + titolo + "\r\n" + "Numeri giocati:\r\n" +
                                "  5 12 23 34 45 67\r\n" + "Sequenze del sistema:\r\n" + "Sequenza   1:  5 12 23\r\n" +
                                "Sequenza   2: 34 45 67\r\n" + "Sequenza   3:  5 23 67\r\n" + "Sequenza   4: 12 34 45\r\n" +
                                "\r\n";
    EXPECT_EQ(t.leggi(QStringLiteral("Stampe/") + nome1), sviluppo);
    EXPECT_EQ(t.leggi(QStringLiteral("Stampe/") + nome2), sviluppo);
    bool vistoStampa = false, vistoSalvato = false;
    for (const auto &v : utente.viste) {
        vistoStampa = vistoStampa || v.righe.contains(QStringLiteral("Salvare prima il sistema prima di stamparlo"));
        vistoSalvato = vistoSalvato || v.righe.value(0) == QStringLiteral("Il sistema sviluppato è stato salvato con il nome:");
    }
    EXPECT_TRUE(vistoStampa);
    EXPECT_TRUE(vistoSalvato);

    // The check against draw 3 on BARI: 45, 5 and 23 came out among the played numbers.
    utente.altre = [&](QDialog &d) {
        auto *f = qobject_cast<Form24 *>(&d);
        if (!f)
            return 0;
        EXPECT_EQ(f->List3()->count(), 4);
        EXPECT_EQ(f->List3()->item(1)->text(), QStringLiteral("   3 21/01/1939         3"));
        selezionaTesto(f->File1(), nome1);
        f->Command1()->click();
        EXPECT_EQ(f->Label1()->text(), QStringLiteral("Sviluppo del sistema: ") + QString::fromLatin1(titolo));
        EXPECT_EQ(f->MSFlexGrid1()->rowCount(), 4);
        if (f->MSFlexGrid1()->rowCount() != 4)
            return 1;
        EXPECT_EQ(f->MSFlexGrid1()->item(0, 0)->text(), QStringLiteral("Sequenza   1:"));
        EXPECT_EQ(f->MSFlexGrid1()->item(3, 3)->text(), QStringLiteral("45"));
        for (int n : {5, 12, 23, 34, 45, 67})
            EXPECT_TRUE(f->giocato(n));
        selezionaRiga(f->List3(), 1); // no wheel yet: nothing
        EXPECT_EQ(f->Label5(0)->text(), QStringLiteral("0"));
        selezionaRiga(f->List2(), RuotaBari - 1);
        EXPECT_EQ(f->Label5(0)->text(), QStringLiteral("3"));
        // Sequence 1 holds 5 and 23, 2 holds 45, 3 holds 5 and 23, 4 holds 45.
        const int attesi[6] = {0, 2, 2, 0, 0, 0};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(f->Label8(k)->text(), QString::number(attesi[k])) << k;
        EXPECT_EQ(f->MSFlexGrid1()->item(0, 1)->background().color(), QColor(0, 255, 0));
        EXPECT_EQ(f->MSFlexGrid1()->item(0, 2)->background().color(), QColor(255, 255, 192));
        // ROMA of the same draw: 12, 34 and 67.
        selezionaRiga(f->List2(), RuotaRoma - 1);
        EXPECT_EQ(f->Label5(0)->text(), QStringLiteral("3"));
        EXPECT_EQ(f->Label8(1)->text(), QStringLiteral("2"));
        EXPECT_EQ(f->Label8(2)->text(), QStringLiteral("2"));
        EXPECT_EQ(f->MSFlexGrid1()->item(0, 1)->background().color(), QColor(255, 255, 192));
        schermata(*f, QStringLiteral("Form24"));
        // Deleting the second development, confirmed with "SI".
        selezionaTesto(f->File1(), nome2);
        f->Command3()->click();
        EXPECT_EQ(f->File1()->findItems(nome2, Qt::MatchExactly).size(), 0);
        return 1;
    };
    gestione.Command3()->click();
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Stampe/") + nome2)));
    EXPECT_TRUE(QFile::exists(t.percorso(QStringLiteral("Stampe/") + nome1)));
}

// The manager's filters and order, and deletion.
TEST_F(SistemiFinestreTest, FiltriOrdineEdEliminazione)
{
    const LibreriaSistemi lib(t.cartella());
    auto sistema = [&](int id, int n, int s, int comb, int garanzia) { salvaSistema(id, n, s, comb, garanzia, {{1, 2, 3}}); };
    sistema(1, 10, 45, 11, 1); // Miste, no guarantee
    sistema(2, 10, 12, 3, 2);
    sistema(3, 5, 2, 10, 3);
    sistema(4, 10, 9, 4, 2);
    sistema(5, 10, 20, 3, 5);
    UtenteFinto utente;
    Form20 f(t.cartella());
    EXPECT_EQ(test::testiLista(f.List1()), (QStringList{
                                               "  5 numeri in   2 Decine               3",
                                               " 10 numeri in  12 Terzine              2",
                                               " 10 numeri in  20 Terzine              5",
                                               " 10 numeri in   9 Quartine             4",
                                               " 10 numeri in  45 Miste                1",
                                           }));
    // A filter applies only at SELEZIONE.
    clicca(f.Option2(2));
    EXPECT_EQ(f.List1()->count(), 5);
    f.Command1()->click();
    EXPECT_EQ(test::testiLista(f.List1()),
              (QStringList{" 10 numeri in  12 Terzine              2", " 10 numeri in   9 Quartine             4"}));
    clicca(f.Option1(5));
    f.Command1()->click();
    EXPECT_EQ(test::testiLista(f.List1()), (QStringList{"Non esistono sistemi con", "queste caratteristiche.."}));
    EXPECT_EQ(f.Label2()->text(), QStringLiteral("2"));
    // A message line selects nothing.
    selezionaRiga(f.List1(), 0);
    f.Command5()->click();
    EXPECT_TRUE(utente.viste.empty());

    // Deletion: "ANNULLA" keeps it, "CONTINUA" marks it; the files stay.
    clicca(f.Option1(12));
    clicca(f.Option2(1));
    f.Command1()->click();
    selezionaRiga(f.List1(), 1);
    utente.risposte = {1};
    f.Command5()->click();
    EXPECT_EQ(f.List1()->count(), 5);
    EXPECT_EQ(utente.avviso().value(1),
              QStringLiteral("Si sta per eliminare il sistema: ") + QStringLiteral(" 10 Numeri in 12 Terzine").leftJustified(30));
    selezionaRiga(f.List1(), 1);
    utente.risposte = {0};
    f.Command5()->click();
    EXPECT_EQ(f.List1()->count(), 4);
    EXPECT_EQ(lib.leggiSistema(2)->quantitaNumeri, 0);
    EXPECT_TRUE(QFile::exists(t.percorso(QStringLiteral("Sistemi/Karvel2.Sis"))));
    // Only deleted Terzine left of that type but one: type filter shows the other.
    clicca(f.Option1(3));
    f.Command1()->click();
    EXPECT_EQ(test::testiLista(f.List1()), QStringList{" 10 numeri in  20 Terzine              5"});
}

// The editor's refusals: quantity and count, a duplicate title (deleted ones
// included), an incomplete sequence, the once-a-run guarantee notice; and the
// correction, removal and order of sequences of an existing system.
TEST_F(SistemiFinestreTest, EditorRifiutiECorrezioni)
{
    UtenteFinto utente;
    RecordOpzioni sel;
    Impostazioni(t.cartella()).scrivi(RecordSistemaSelezionato, sel);
    {
        Form22 f(t.cartella());
        struct Caso {
            QString n, s, messaggio;
        } casi[] = {
            {"0", "4", "Digitare la quantità di numeri da porre in gioco con il sistema che si sta creando."},
            {"91", "4", "Digitare la quantità di numeri da porre in gioco con il sistema che si sta creando."},
            {"-5", "4", "Digitare la quantità di numeri da porre in gioco con il sistema che si sta creando."},
            {"6", "x", "Digitare il numero di sequenze che compongono il sistema."},
            {"6", "0", "Digitare il numero di sequenze che compongono il sistema."},
        };
        for (const Caso &c : casi) {
            utente.viste.clear();
            f.Text2(0)->setText(c.n);
            f.Text2(1)->setText(c.s);
            f.Command6()->click();
            EXPECT_EQ(utente.avviso().value(1), c.messaggio) << c.n.toStdString();
            EXPECT_TRUE(f.Frame2()->isHidden());
        }
        // Accepted with no guarantee: the notice once in the program run.
        utente.viste.clear();
        f.Text2(0)->setText(QStringLiteral("4"));
        f.Text2(1)->setText(QStringLiteral("2"));
        clicca(f.Option1(3));
        f.Command6()->click();
        EXPECT_EQ(utente.avviso().value(0), QStringLiteral("Tipo di garanzia mancante."));
        EXPECT_FALSE(f.Command6()->isEnabled());
        // Positions are two digits 1..N: "-5", "+5", "007" cannot be typed; 5 empties the box.
        QLineEdit *c = f.Text3(1);
        for (const char *testo : {"-5", "+5", "007"}) {
            c->clear();
            QTest::keyClicks(c, QString::fromLatin1(testo));
            EXPECT_NE(c->text(), QString::fromLatin1(testo));
        }
        c->clear();
        QTest::keyClicks(c, QStringLiteral("5"));
        EXPECT_EQ(c->text(), QString());
        // Box 2 empty: refused, box 2 red.
        digita(f, {"01", "", "03"});
        EXPECT_EQ(f.List2()->count(), 1);
        digita(f, {"01", "02", "03"});
        digita(f, {"4", "2", "1"});
        digita(f, {"01", "02", "04"});
        // Line 2 corrected in place, line 3 removed, then sorted.
        selezionaRiga(f.List2(), 2);
        EXPECT_EQ(f.Text3(1)->text(), QStringLiteral(" 4"));
        EXPECT_EQ(f.Command12()->text(), QStringLiteral("RIMUOVI SEQUENZA N° 2"));
        digita(f, {"03", "02", "04"});
        selezionaRiga(f.List2(), 1);
        f.Command12()->click();
        f.OrdinaList2();
        EXPECT_EQ(test::testiLista(f.List2()),
                  (QStringList{"Seq 01 02 03 04 05 06 07 08 09 10", "  1 01 02 04", "  2 03 02 04"}));
        f.Command1()->click();
        f.Command9(1)->click();
    }
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")),
              i16(1) + QByteArray("010204              ") + i16(2) + QByteArray("030204              "));
    // Deleted, then the same title again: refused.
    ASSERT_EQ(LibreriaSistemi(t.cartella()).elimina(1), LibreriaSistemi::Esito::Ok);
    {
        utente.viste.clear();
        Form22 f(t.cartella());
        f.Text2(0)->setText(QStringLiteral("4"));
        f.Text2(1)->setText(QStringLiteral("2"));
        clicca(f.Option1(3));
        f.Command6()->click();
        EXPECT_EQ(utente.avviso().value(0), QStringLiteral("Esiste già in archivio un sistema con le stesse caratteristiche."));
        EXPECT_FALSE(f.Command6()->isEnabled());
        EXPECT_TRUE(f.Frame2()->isHidden());
    }
    // Editing system 1: its header fixed, its sequences loaded.
    sel.i[0] = 1;
    Impostazioni(t.cartella()).scrivi(RecordSistemaSelezionato, sel);
    Form22 f(t.cartella());
    EXPECT_EQ(f.Label2()->text(),
              QStringLiteral("Aggiornamento del sistema: ") + QStringLiteral(" 4 Numeri in 2 Terzine").leftJustified(30));
    EXPECT_FALSE(f.Command6()->isEnabled());
    EXPECT_TRUE(f.Option1(3)->isChecked());
    EXPECT_EQ(f.Label6(0)->text(), QStringLiteral(" 2/2"));
    EXPECT_EQ(f.List2()->count(), 3);
}

// A damaged system: a position past N is refused by the development with a
// notice, and the save of a system never leaves the index and the files apart.
TEST_F(SistemiFinestreTest, SistemaRovinatoESalvataggioFallito)
{
    sistemaScelto(3, 1, 3, 2, {{1, 2, 3}});
    t.scrivi(QStringLiteral("Sistemi/Karvel1.Sis"), i16(1) + QByteArray("0102-5              "));
    UtenteFinto utente;
    {
        Form23 f(t.cartella());
        for (int n : {10, 20, 30})
            f.scegli(n);
        f.Command14()->click();
        EXPECT_EQ(utente.avviso().value(0), QStringLiteral("La sequenza n° 1 del sistema contiene la posizione -5,"));
        EXPECT_EQ(f.List5()->count(), 0);
        f.Command1()->click(); // nothing to save
        EXPECT_TRUE(QDir(t.percorso(QStringLiteral("Stampe"))).isEmpty());
    }
    // The editor refuses to save it until corrected; with "Sistemi" gone the save fails and says so.
    utente.viste.clear();
    Form22 f(t.cartella());
    f.Command1()->click();
    f.Command9(1)->click();
    EXPECT_EQ(utente.avviso().value(0), QStringLiteral("La sequenza n° 1 contiene la posizione -5,"));
    selezionaRiga(f.List2(), 1);
    digita(f, {"01", "02", "03"});
    ASSERT_TRUE(QDir(t.percorso(QStringLiteral("Sistemi"))).removeRecursively());
    const QByteArray indice = t.leggi(QStringLiteral("Karvel08.Dat"));
    utente.viste.clear();
    f.Command9(1)->click();
    EXPECT_EQ(utente.avviso().value(0), QStringLiteral("Il sistema non è stato salvato."));
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), indice);
}

// A damaged record of the index (N = 500, S = -3) is named in a notice when
// the manager opens, is not listed, and keeps its bytes unless the user
// deletes it; the other systems stay usable. Before, it was dropped from the
// list without a word.
TEST_F(SistemiFinestreTest, UnSistemaRovinatoSiNominaESiEliminaSoloSeSiVuole)
{
    salvaSistema(1, 4, 1, 3, 2, {{1, 2, 3}});
    RecordSistema rovinato = recordSistema(2, 500, 1, 3, 2);
    rovinato.numeroSequenze = -3;
    QByteArray bytes(RecordSistema::Lunghezza, '\0');
    rovinato.scrivi(bytes.data());
    t.scrivi(QStringLiteral("Karvel08.Dat"), t.leggi(QStringLiteral("Karvel08.Dat")) + bytes);
    salvaSistema(3, 6, 1, 3, 2, {{1, 2, 3}});
    const QByteArray indice = t.leggi(QStringLiteral("Karvel08.Dat"));
    const QStringList avviso = {"Il sistema n° 2 (500 Numeri in 1 Terzine) dell'indice dei sistemi è rovinato.",
                                "Non compare nell'elenco; gli altri sistemi restano utilizzabili.",
                                "Eliminarlo dall'indice? Con ANNULLA resta com'è."};
    const QStringList elenco = {"  4 numeri in   1 Terzine              1", "  6 numeri in   1 Terzine              3"};

    UtenteFinto utente;
    {
        // ANNULLA: listed without it, nothing written; the others are used as ever.
        utente.risposte = {1, 0};
        Form20 f(t.cartella());
        ASSERT_EQ(utente.viste.size(), 1u);
        EXPECT_EQ(utente.viste[0].righe, avviso);
        EXPECT_EQ(utente.viste[0].pulsanti, (QStringList{"ELIMINA", "ANNULLA"}));
        Form04 box;
        box.impostaRighe(avviso);
        box.impostaPulsanti(utente.viste[0].pulsanti);
        schermata(box, QStringLiteral("Form20_sistema_rovinato"));
        EXPECT_EQ(test::testiLista(f.List1()), elenco);
        EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), indice);
        selezionaRiga(f.List1(), 1);
        EXPECT_EQ(f.Label4(8)->text(), QStringLiteral(" 6"));
        f.Command5()->click(); // deletes system 3: record 2 stays as it was
        EXPECT_EQ(test::testiLista(f.List1()), QStringList{elenco[0]});
        EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")).mid(RecordSistema::Lunghezza, RecordSistema::Lunghezza), bytes);
    }
    {
        // ELIMINA: its N becomes 0, the rest of its bytes stay; no notice afterwards.
        utente.viste.clear();
        utente.risposte = {0};
        Form20 f(t.cartella());
        EXPECT_EQ(utente.avviso(), avviso);
        QByteArray eliminato = bytes;
        eliminato[40] = eliminato[41] = 0;
        EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")).mid(RecordSistema::Lunghezza, RecordSistema::Lunghezza), eliminato);
        EXPECT_EQ(test::testiLista(f.List1()), QStringList{elenco[0]});
    }
    utente.viste.clear();
    Form20 f(t.cartella());
    EXPECT_TRUE(utente.viste.empty());
}

// The save's notice tells the cause of the call that failed, from its errno.
// Before, every cause read "Impossibile scrivere i file del sistema" and a path.
TEST_F(SistemiFinestreTest, IlSalvataggioFallitoDiceLaCausa)
{
    sistemaScelto(3, 1, 3, 2, {{1, 2, 3}});
    auto file = [&] {
        QStringList out;
        for (const char *nome : {"Karvel08.Dat", "Sistemi/Karvel1.Sis", "Sistemi/Karvel1.Txt"})
            out << QString::fromLatin1(t.leggi(QString::fromLatin1(nome)).toHex());
        return out << QDir(t.percorso(QStringLiteral("Sistemi"))).entryList(QDir::Files);
    };
    const QStringList prima = file();
    UtenteFinto utente;
    for (const auto &c : causeScrittura()) {
        SCOPED_TRACE(c.testo);
        utente.viste.clear();
        Form22 f(t.cartella());
        f.Command1()->click();
        simulaErroreDisco(c.codice, 1); // the second file of the save: the sequences
        f.Command9(1)->click();
        simulaErroreDisco(0);
        EXPECT_EQ(utente.avviso(), (QStringList{"Il sistema non è stato salvato: impossibile scrivere il file Karvel1.Sis.",
                                                QString::fromUtf8(c.testo), "Nessun file dei sistemi è stato modificato."}));
        EXPECT_EQ(file(), prima);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
}

// The editor's boxes as a user meets them: a box that CONFERMA marks red
// turns yellow while the user is in it and white once left; the focus on the
// sequence list enables the removal button; a sequence clicked for correction
// shows each position with a leading blank, " 0" past its end, and a box left
// with one digit gets its leading zero.
TEST_F(SistemiFinestreTest, EditorCaselleEFocus)
{
    UtenteFinto utente;
    Form22 f(t.cartella());
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Text2(0)->setText(QStringLiteral("9"));
    f.Text2(1)->setText(QStringLiteral("3"));
    clicca(f.Option1(3));
    clicca(f.Option2(2));
    f.Command6()->click();
    auto sfondo = [](const QLineEdit *c) { return c->palette().color(QPalette::Base); };
    const QColor bianco(255, 255, 255), giallo(255, 255, 0), rosso(255, 0, 0);
    EXPECT_EQ(sfondo(f.Text3(2)), bianco);

    // CONFERMA clicked with box 2 empty: box 2 red, then the user goes in and out.
    f.Text3(1)->setText(QStringLiteral("7"));
    f.Command7()->setFocus();
    f.Command7()->click();
    EXPECT_EQ(f.List2()->count(), 1);
    EXPECT_TRUE(f.Text3(2)->hasFocus());
    EXPECT_EQ(sfondo(f.Text3(2)), giallo);
    f.Text3(3)->setFocus();
    EXPECT_EQ(sfondo(f.Text3(2)), bianco);
    // Enter from the empty box itself: red while the user stays, white once left.
    f.Text3(2)->setFocus();
    QTest::keyClick(f.Text3(2), Qt::Key_Return);
    EXPECT_EQ(sfondo(f.Text3(2)), rosso);
    f.Text3(3)->setFocus();
    EXPECT_EQ(sfondo(f.Text3(2)), bianco);
    // The header boxes: yellow in, white out.
    f.Text2(0)->setFocus();
    EXPECT_EQ(sfondo(f.Text2(0)), giallo);
    f.Text3(1)->setFocus();
    EXPECT_EQ(sfondo(f.Text2(0)), bianco);

    digita(f, {"7", "2", "5"});
    digita(f, {"1", "2", "3"});
    EXPECT_FALSE(f.Command12()->isEnabled());
    f.List2()->setFocus();
    EXPECT_TRUE(f.Command12()->isEnabled());
    selezionaRiga(f.List2(), 1);
    QStringList caselle;
    for (int i = 1; i <= 10; ++i)
        caselle << f.Text3(i)->text();
    EXPECT_EQ(caselle, (QStringList{" 7", " 2", " 5", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}));
    f.Text3(1)->setFocus();
    f.Text3(2)->setFocus();
    EXPECT_EQ(f.Text3(1)->text(), QStringLiteral("07"));
    // A digit typed after the blank makes a two-digit position.
    QCoreApplication::processEvents();
    f.Text3(2)->setCursorPosition(2);
    QTest::keyClick(f.Text3(2), Qt::Key_1);
    EXPECT_EQ(f.Text3(2)->text(), QString());
    f.Text3(3)->setFocus();
    QCoreApplication::processEvents();
    f.Text3(3)->setCursorPosition(2);
    QTest::keyClick(f.Text3(3), Qt::Key_Backspace);
    QTest::keyClicks(f.Text3(3), QStringLiteral("8"));
    EXPECT_EQ(valoreNumerico(f.Text3(3)->text()), 8);
}

// The number boards of the development and of its check show the plain
// numbers; the check's grid keeps its empty fixed header row over one empty row.
TEST_F(SistemiFinestreTest, TabelloniEGriglia)
{
    UtenteFinto utente;
    Form23 sviluppo(t.cartella());
    Form24 controllo(t.cartella());
    for (int n : {1, 7, 10, 90}) {
        EXPECT_EQ(sviluppo.Frame2()->cella(n)->text(), QString::number(n));
        EXPECT_EQ(controllo.Frame3()->cella(n)->text(), QString::number(n));
    }
    controllo.show();
    const QTableWidget *g = controllo.MSFlexGrid1();
    EXPECT_TRUE(g->horizontalHeader()->isVisibleTo(&controllo));
    EXPECT_GT(g->horizontalHeader()->height(), 0);
    for (int c = 0; c < g->columnCount(); ++c)
        EXPECT_TRUE(g->model()->headerData(c, Qt::Horizontal).toString().isEmpty()) << c;
    EXPECT_EQ(g->rowCount(), 1);
}

// The check's board shows the played numbers, it does not choose them: a
// screen reader reads each of its cells as its number, text with nothing to
// press, while the development's board offers each number as a button. Its
// cells keep the colours of a check: played pale green, drawn red.
TEST_F(SistemiFinestreTest, NumeriGiocatiDelControlloSonoTesto)
{
    UtenteFinto utente;
    t.scrivi(QStringLiteral("Stampe/BARI - 3 Numeri in 1 Terzina 13-12-2026 001.Txt"),
             "Sviluppo del sistema:  3 Numeri in 1 Terzina\r\nNumeri giocati:\r\n  5 12 23\r\n"
             "Sequenze del sistema:\r\nSequenza   1:  5 12 23\r\n\r\n");
    Form23 sviluppo(t.cartella());
    Form24 controllo(t.cartella());
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(n);
        QAccessibleInterface *giocato = QAccessible::queryAccessibleInterface(controllo.Frame3()->cella(n));
        ASSERT_NE(giocato, nullptr);
        EXPECT_NE(giocato->role(), QAccessible::Button);
        EXPECT_EQ(giocato->text(QAccessible::Name), QString::number(n));
        const QAccessibleActionInterface *azioni = giocato->actionInterface();
        EXPECT_TRUE(!azioni || !azioni->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QAccessibleInterface *scelta = QAccessible::queryAccessibleInterface(sviluppo.Frame2()->cella(n));
        ASSERT_NE(scelta, nullptr);
        EXPECT_EQ(scelta->role(), QAccessible::Button);
        ASSERT_NE(scelta->actionInterface(), nullptr);
        EXPECT_TRUE(scelta->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Draw 3 on BARI: 45, 80, 5, 23, 81; played 5, 12, 23.
    selezionaTesto(controllo.File1(), QStringLiteral("BARI - 3 Numeri in 1 Terzina 13-12-2026 001.Txt"));
    controllo.Command1()->click();
    selezionaRiga(controllo.List3(), 1);
    selezionaRiga(controllo.List2(), RuotaBari - 1);
    EXPECT_EQ(controllo.Label5(0)->text(), QStringLiteral("2"));
    const QColor bottone = controllo.palette().color(QPalette::Button);
    const QColor testo = controllo.palette().color(QPalette::ButtonText);
    const QColor verde(128, 255, 128), rosso(255, 0, 0);
    const struct {
        int numero;
        QColor sfondo, testo;
    } celle[] = {{5, verde, rosso}, {12, verde, testo}, {23, verde, rosso}, {45, bottone, rosso}, {1, bottone, testo}};
    for (const auto &c : celle) {
        const QLabel *cella = controllo.Frame3()->cella(c.numero);
        EXPECT_EQ(cella->palette().color(QPalette::Window), c.sfondo) << c.numero;
        EXPECT_EQ(cella->palette().color(QPalette::WindowText), c.testo) << c.numero;
        EXPECT_TRUE(cella->autoFillBackground()) << c.numero;
        EXPECT_EQ(cella->text(), QString::number(c.numero));
    }
}

// The integrity checks of the largest systems the editor makes: the terno of
// 90 numbers (117,480 lines) and the quaderna of 90 (2,555,190), listed whole
// and sorted by frequency.
TEST_F(SistemiFinestreTest, IntegritaDiNovantaNumeri)
{
    sistemaScelto(90, 3, 10, 5, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}, {1, 2, 3, 4, 90}});
    UtenteFinto utente;
    Form21 f(t.cartella());
    ASSERT_TRUE(f.Option1(3)->isEnabled());
    ASSERT_TRUE(f.Option1(4)->isEnabled());
    auto riga = [&f](int r) { return f.List1()->model()->index(r, 0).data().toString(); };
    clicca(f.Option1(3));
    EXPECT_EQ(f.List1()->model()->rowCount(), 117480);
    EXPECT_EQ(f.Label4(1)->text(), QStringLiteral("117480"));
    EXPECT_EQ(f.Label2(1)->text(), QStringLiteral("Mancano delle combinazioni di gioco!"));
    EXPECT_EQ(riga(0), QStringLiteral("    1 Terno:  1  2  3 Frequenza =   2"));
    EXPECT_EQ(riga(117479), QStringLiteral("117480 Terno: 88 89 90 Frequenza =   1"));
    clicca(f.Option1(4));
    EXPECT_EQ(f.List1()->model()->rowCount(), 2555190);
    EXPECT_EQ(f.Label4(1)->text(), QStringLiteral("2555190"));
    EXPECT_EQ(riga(2555189), QStringLiteral("2555190 Quaderna: 87 88 89 90 Frequenza =   1"));
    // Highest frequency first: 1 2 3 4 lies in two sequences, the only one.
    f.CmdOrdina1(1)->click();
    EXPECT_EQ(riga(0), QStringLiteral("    1 Quaderna:  1  2  3  4 Frequenza =   2"));
    EXPECT_EQ(riga(1), QStringLiteral("    2 Quaderna:  1  2  3  5 Frequenza =   1"));
    f.CmdOrdina1(0)->click();
    EXPECT_EQ(riga(0), QStringLiteral("2555190 Quaderna: 87 88 89 90 Frequenza =   1"));
}
