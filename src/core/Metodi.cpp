/*
 * Holds the fixed table of the eleven analysis methods. Each row gives a method's form name,
 * captions, menu and help positions, layout, three number combos, a record number, dialog and
 * report kinds, and the texts of its title and notes. The table is built once, on first use.
 * descrizioneMetodo finds a row by its Metodo value and metodoDaIndiceMenu by its menu position.
 * voceMenuMetodi adds the menu texts of two positions that have no row.
 */
#include "Metodi.h"

namespace karvel
{

namespace
{

// Builds a ComboNumeri from a range, a text and a width. The width is 4 unless given; only the
// first row passes 3.
ComboNumeri comboMetodo(int minimo, int massimo, const char *testo, int larghezza = 4)
{
    return {minimo, massimo, larghezza, QString::fromLatin1(testo)};
}

// Takes the fields in the order the DescrizioneMetodo initializer lists them. The last argument
// keeps its default in every row but the last.
DescrizioneMetodo rigaMetodo(Metodo metodo, const char *caption, const char *voceMenu, int indiceMenu, int indiceAiuto,
                             LayoutMetodo layout, ComboNumeri mesi, ComboNumeri colpi, ComboNumeri spia, int record,
                             DialogoMetodo dialogo, ReportSchedeMetodo reportSchede, const char *titolo,
                             const char *codaPromemoria, const char *nome, const char *autore = "DOVRENTI")
{
    // The form name is "Form" followed by the enumerator's integer value, so it follows the
    // numbering of Metodo, not the row's place in the table.
    return {metodo,
            QStringLiteral("Form%1").arg(static_cast<int>(metodo)),
            QString::fromLatin1(caption),
            QString::fromLatin1(voceMenu),
            indiceMenu,
            indiceAiuto,
            layout,
            mesi,
            colpi,
            spia,
            record,
            dialogo,
            reportSchede,
            QString::fromLatin1(titolo),
            QString::fromLatin1(codaPromemoria),
            QString::fromLatin1(nome),
            QString::fromLatin1(autore)};
}

} // namespace

const std::array<DescrizioneMetodo, 11> &tabellaMetodi()
{
    using L = LayoutMetodo;
    using D = DialogoMetodo;
    using R = ReportSchedeMetodo;
    // Rows are in menu order 0 to 9, then 12; positions 10 and 11 have no row. Help indices run
    // from 0 to 10 without a gap. An empty {} gives a default ComboNumeri where a row passes no
    // values for that combo.
    static const std::array<DescrizioneMetodo, 11> tabella = {
        rigaMetodo(Metodo::Ombra, "Metodo OMBRA: calcolo ambate da giocare su due ruote (by DOVRENTI)", "Metodo OMBRA", 0, 0,
                   L::Proprio, comboMetodo(12, 96, "60"), comboMetodo(1, 12, "  9", 3), {}, 70, D::Nessuno, R::Nessuno,
                   "Metodo OMBRA: ricerca ambate da giocare su due ruote (by DOVRENTI & Karvel Software)", " Metodo OMBRA.",
                   "OMBRA"),
        rigaMetodo(Metodo::Fantasma, "Metodologia FANTASMA (by Dovrenti)", "Metodo FANTASMA", 1, 1, L::Proprio, {}, {}, {}, 0,
                   D::Nessuno, R::Nessuno, "Metodo FANTASMA - ", " Metodo FANTASMA.", "FANTASMA"),
        rigaMetodo(Metodo::OmbraCiclica, "Metodo OMBRA CICLICA (by DOVRENTI)", "Metodo OMBRA CICLICA", 2, 2, L::Proprio,
                   comboMetodo(12, 96, "60"), {}, {}, 0, D::Nessuno, R::Nessuno, "Metodo OMBRA CICLICA - ",
                   " Metodo OMBRA CICLICA by DOVRENTI & Karvel Software..", "OMBRA CICLICA"),
        rigaMetodo(Metodo::DeterminataDiabolica, "Metodo OMBRA DETERMINATA DIABOLICA (by DOVRENTI)",
                   "Metodo OMBRA DETERMINATA DIABOLICA", 3, 3, L::A, comboMetodo(12, 96, " 60"), comboMetodo(12, 50, " 25"), {},
                   0, D::Nessuno, R::Diabolica, "Metodo OMBRA DETERMINATA DIABOLICA",
                   " Metodo OMBRA DETERMINATA DIABOLICA by DOVRENTI & Karvel Software..", "OMBRA DETERMINATA DIABOLICA"),
        rigaMetodo(Metodo::OmbraSomma, "Metodo OMBRA SOMMA (by DOVRENTI)", "Metodo OMBRA SOMMA", 4, 4, L::A,
                   comboMetodo(2, 96, " 60"), comboMetodo(12, 50, " 18"), {}, 75, D::DialogoMetodi, R::Vincite,
                   "Metodo OMBRA SOMMA", " Metodo OMBRA SOMMA by DOVRENTI & Karvel Software..", "OMBRA SOMMA"),
        rigaMetodo(Metodo::OmbraTemplare, "Metodo OMBRA TEMPLARE", "Metodo OMBRA TEMPLARE", 5, 5, L::A, comboMetodo(2, 96, " 60"),
                   comboMetodo(12, 50, " 18"), {}, 77, D::DialogoMetodi, R::Vincite, "Metodo OMBRA TEMPLARE",
                   " Metodo OMBRA TEMPLARE by DOVRENTI & Karvel Software..", "OMBRA TEMPLARE"),
        rigaMetodo(Metodo::OmbraStealth, "Metodo OMBRA STEALTH", "Metodo OMBRA STEALTH", 6, 6, L::B, comboMetodo(2, 96, " 60"),
                   comboMetodo(12, 50, " 18"), comboMetodo(1, 90, " -"), 76, D::DlgMetodo76, R::Casi, "Metodo OMBRA STEALTH",
                   " Metodo OMBRA STEALTH by DOVRENTI & Karvel Software..", "OMBRA STEALTH"),
        rigaMetodo(Metodo::AmboReale, "Metodo OMBRA AMBO REALE", "Metodo OMBRA AMBO REALE", 7, 7, L::B, comboMetodo(2, 48, " 24"),
                   comboMetodo(12, 50, " 18"), {}, 78, D::DlgMetodo76, R::Casi, "Metodo OMBRA AMBO REALE",
                   " Metodo OMBRA AMBO REALE by DOVRENTI & Karvel Software..", "OMBRA AMBO REALE"),
        rigaMetodo(Metodo::StealthDiametraleGemella, "Metodo OMBRA STEALTH DIAMETRALE GEMELLA",
                   "Metodo OMBRA STEALTH DIAMETRALE GEMELLA", 8, 8, L::B, comboMetodo(2, 96, " 60"), comboMetodo(12, 50, " 18"),
                   comboMetodo(1, 90, " -"), 79, D::DlgMetodo76, R::Casi, "Metodo OMBRA STEALTH DIAMETRALE GEMELLA",
                   " Metodo OMBRA STEALTH DIAMETRALE GEMELLA by DOVRENTI & Karvel Software..",
                   "OMBRA STEALTH DIAMETRALE GEMELLA"),
        rigaMetodo(
            Metodo::AmboRealeDiametraleGemella, "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA",
            "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA", 9, 9, L::B, comboMetodo(2, 48, " 24"), comboMetodo(12, 50, " 18"), {},
            78, D::DlgMetodo76, R::CasiAmbata, "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA",
            " Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by DOVRENTI & Karvel Software.", "OMBRA AMBO REALE DIAMETRALE GEMELLA"),
        rigaMetodo(Metodo::Vento, "Metodo VEnTO", "Metodo VEnTO", 12, 10, L::B, comboMetodo(2, 48, " 60"),
                   comboMetodo(12, 50, " 18"), {}, 0, D::Nessuno, R::Casi, "Metodo VEnTO",
                   " Metodo VEnTO by Velastri & Karvel Software..", "VENTO", "Velastri"),
    };
    return tabella;
}

// Searches by the metodo field rather than by position, so the row order need not follow the enum.
const DescrizioneMetodo &descrizioneMetodo(Metodo metodo)
{
    for (const DescrizioneMetodo &d : tabellaMetodi())
        if (d.metodo == metodo)
            return d;
    // Reached only for a Metodo value with no row. It then returns the first row.
    return tabellaMetodi().front(); // every enumerator has a row
}

QString voceMenuMetodi(int indice)
{
    // Table rows take precedence. The two fixed texts below answer only positions that have no
    // row, and any other position gives an empty string.
    if (const DescrizioneMetodo *d = metodoDaIndiceMenu(indice))
        return d->voceMenu;
    // The places kept in the menu for methods not made, hidden.
    if (indice == 10)
        return QStringLiteral("Metodo OMBRA TRIO");
    if (indice == 11)
        return QStringLiteral("Metodo OMBRA VENUS");
    return {};
}

const DescrizioneMetodo *metodoDaIndiceMenu(int indice)
{
    // A linear search over eleven rows. The pointer refers to the static table and stays valid for
    // the whole run.
    for (const DescrizioneMetodo &d : tabellaMetodi())
        if (d.indiceMenu == indice)
            return &d;
    return nullptr;
}

bool extraAmministratore(const CartellaProgramma &cartella)
{
    // Depends only on whether the program folder reports the file FileAmministratore as present.
    return cartella.esiste(FileAmministratore);
}

} // namespace karvel
