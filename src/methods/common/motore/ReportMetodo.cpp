#include "ReportMetodo.h"

#include "core/Dominio.h"
#include "core/FileTesto.h"

#include <QFileInfo>

namespace karvel
{

QString fileStatistica(const DescrizioneMetodo &metodo)
{
    return QStringLiteral("Statistica metodo ") + metodo.nome + QStringLiteral(".Txt");
}

QString codaStatistica(const DescrizioneMetodo &metodo)
{
    return rigaVersione() + QStringLiteral(" Metodo ") + metodo.nome + QStringLiteral(" by ") + metodo.autore +
           QStringLiteral(" & Karvel Software.");
}

QStringList PromemoriaGiocoLayout(const DescrizioneMetodo &metodo, const QString &testoStato, const QStringList &listaGioco,
                                  const QString &rigaExtra)
{
    QStringList r;
    r << metodo.titolo << testoStato << QString() << QStringLiteral("Le previsioni ricavate sono le seguenti:") << QString();
    if (!rigaExtra.isEmpty())
        r << rigaExtra;
    r << listaGioco;
    r << QString() << rigaVersione() + metodo.codaPromemoria;
    return r;
}

QStringList righeReportStatistica(const QString &intestazione, const QStringList &righe, const QString &coda)
{
    QStringList r;
    r << intestazione << QString() << righe << QString() << coda;
    return r;
}

QStringList righeReportSchede(const QString &intestazione, const std::vector<SchedaReport> &schede, const QString &coda)
{
    QStringList r;
    r << intestazione;
    for (const SchedaReport &s : schede)
        r << QString() << s.caption << QString() << s.righe;
    r << QString() << coda;
    return r;
}

bool scriviReport(const CartellaProgramma &cartella, const QString &nome, const QStringList &righe, QString *errore)
{
    if (!scriviFileTesto(cartella.percorso(nome), testoWindows(righe))) {
        if (errore)
            *errore = QStringLiteral("Impossibile scrivere il file ") + QFileInfo(nome).fileName() + QLatin1Char('.');
        return false;
    }
    return true;
}

std::optional<FileReportScheda> reportStatisticaScheda(const DescrizioneMetodo &metodo, int scheda)
{
    const QString prefisso = QStringLiteral("Metodo ") + metodo.nome;
    switch (metodo.metodo) {
    case Metodo::DeterminataDiabolica:
        if (scheda == 0)
            return FileReportScheda{fileStatistica(metodo), prefisso + QStringLiteral(" - Report statistica sintetica:")};
        if (scheda == 1)
            return FileReportScheda{fileStatistica(metodo), prefisso + QStringLiteral(" - Report statistica analitica:")};
        return std::nullopt;
    case Metodo::OmbraSomma:
    case Metodo::OmbraTemplare: {
        if (scheda == 0)
            return FileReportScheda{fileStatistica(metodo), prefisso + QStringLiteral(" - Report statistica vincite:")};
        if (scheda == 1) {
            QString nome = metodo.nome;
            nome.replace(QLatin1Char(' '), QLatin1Char('.'));
            return FileReportScheda{QStringLiteral("Stampa.metodo.") + nome + QStringLiteral(".Txt"),
                                    prefisso + QStringLiteral(" - Stampa contenuto report analisi analistica")};
        }
        return std::nullopt;
    }
    default:
        break;
    }
    if (metodo.layout != LayoutMetodo::B)
        return std::nullopt;
    const bool ambata = metodo.metodo == Metodo::AmboRealeDiametraleGemella;
    switch (scheda) {
    case 1:
        return FileReportScheda{fileStatistica(metodo), prefisso + (ambata ? QStringLiteral(" - Report casi ambata non sortita:")
                                                                           : QStringLiteral(" - Report casi negativi:"))};
    case 2:
        return FileReportScheda{fileStatistica(metodo), prefisso + (ambata ? QStringLiteral(" - Report casi ambata sortita:")
                                                                           : QStringLiteral(" - Report casi positivi:"))};
    case 3:
        return FileReportScheda{fileStatistica(metodo), prefisso + QStringLiteral(" - Report statistica analitica:")};
    default:
        return std::nullopt;
    }
}

} // namespace karvel
