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

QStringList PromemoriaGiocoOmbra(const QString &didascaliaRisultato, const QStringList &coppie)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::Ombra);
    QStringList r;
    r << m.titolo << QString() << didascaliaRisultato << QString()
      << QStringLiteral("Le coppie di numeri da giocare per ambata sono le seguenti:")
      << QStringLiteral("SI GIOCA PER ESTRATTO:");
    for (int i = 0; i < 5; ++i)
        r << coppie.value(i).left(10);
    r << QString() << rigaVersione() + m.codaPromemoria << QString();
    return r;
}

QStringList PromemoriaGiocoFantasma(const QString &didascaliaMese, const QStringList &previsione)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::Fantasma);
    const QString abbinare =
        QStringLiteral("Abbinare le ") + previsione.value(0) + QStringLiteral(" con i seguenti ") + previsione.value(1);
    QStringList r;
    r << m.titolo + didascaliaMese << QString() << QStringLiteral("Le previsioni ricavate sono le seguenti:") << QString()
      << QStringLiteral("Per estratto sulle ruote di MILANO e NAPOLI:") << previsione.value(0) << QString()
      << QStringLiteral("Per gioco di ambo e/o ambetto sulle ruote di MILANO e NAPOLI:") << abbinare << QString()
      << QStringLiteral("Per gioco di ambo e terno sulle ruote di MILANO e NAPOLI e NAZIONALE:")
      << QStringLiteral("Giocare la ") + previsione.value(2) << QString()
      << QStringLiteral("Per gioco di ambo su TUTTE LE RUOTE :") << abbinare << QString() << rigaVersione() + m.codaPromemoria;
    return r;
}

QStringList PromemoriaGiocoCiclica(const QString &testoStato, const QString &coppiaRuote, const QStringList &listaGioco)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::OmbraCiclica);
    QStringList r;
    r << m.titolo + testoStato << QString() << QStringLiteral("Le previsioni ricavate sono le seguenti:") << QString()
      << QStringLiteral("Per sorte di ambata, ambo e superiori sulle ruote di ") + coppiaRuote + QLatin1Char(':') << listaGioco
      << QString() << QStringLiteral("Per sorte di ambo e superiori sul TUTTE LE RUOTE:") << listaGioco.mid(3) << QString()
      << rigaVersione() + m.codaPromemoria;
    return r;
}

QStringList ReportStatistica(const QString &intestazione, const QStringList &righe, const QString &coda)
{
    QStringList r;
    r << intestazione << QString() << righe << QString() << coda;
    return r;
}

QStringList ReportStatisticaSchede(const QString &intestazione, const std::vector<SchedaReport> &schede, const QString &coda)
{
    QStringList r;
    r << intestazione;
    for (const SchedaReport &s : schede)
        r << QString() << s.caption << QString() << s.righe;
    r << QString() << coda;
    return r;
}

QStringList ReportStatisticaOmbra(const QString &didascaliaRisultato, const QStringList &coppie, const QString &coda)
{
    QStringList r;
    r << QStringLiteral("Metodo OMBRA - Report statistica vincite:") << QString() << didascaliaRisultato << QString();
    for (int i = 0; i < 5; ++i)
        r << QStringLiteral("Nella coppia: ") + coppie.value(i) +
                 QStringLiteral(" almeno uno dei due numeri è stato estratto entro il numero di colpi previsto.");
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

} // namespace karvel

namespace karvel
{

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
