#include "Collegamenti.h"

#include "widgets/Modale.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace karvel
{

namespace
{

// The busy pointer for the span of a call.
class CursoreAttesa
{
public:
    explicit CursoreAttesa(bool attivo) : attivo_(attivo)
    {
        if (attivo_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursoreAttesa() { ripristina(); }
    void ripristina()
    {
        if (attivo_)
            QApplication::restoreOverrideCursor();
        attivo_ = false;
    }

private:
    bool attivo_;
};

} // namespace

bool ExecuteLink(const QString &sLinkTo, QWidget *parent, bool cursoreAttesa)
{
    CursoreAttesa cursore(cursoreAttesa);
    const QUrl url = QUrl::fromUserInput(sLinkTo, QString(), QUrl::AssumeLocalFile);
    if (url.isValid() && QDesktopServices::openUrl(url))
        return true;
    cursore.ripristina();
    // The desktop gives no cause: 1 stands for "could not be opened".
    const int codiceErrore = 1;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ExecuteLink"),
                    QStringLiteral("Errore nell'aprire il link: ") + sLinkTo + QStringLiteral("\r\n\r\n") +
                        QString::number(codiceErrore),
                    QMessageBox::Ok, parent);
    mostraModale(box);
    return false;
}

bool avviaProgramma(const QString &programma, const QStringList &argomenti)
{
    if (programma.trimmed().isEmpty())
        return false;
    const QFileInfo info(programma);
    const QString cartella = info.isAbsolute() ? info.absolutePath() : QString();
    return QProcess::startDetached(programma, argomenti, cartella);
}

bool avviaRigaComando(const QString &rigaComando)
{
    const QString riga = rigaComando.trimmed();
    if (riga.isEmpty())
        return false;
    // A program path may hold blanks without quotes: the shortest run of
    // words that names an existing file is the program, the rest its arguments.
    const QStringList parole = riga.split(QLatin1Char(' '));
    for (qsizetype k = 1; k <= parole.size(); ++k) {
        const QString candidato = parole.mid(0, k).join(QLatin1Char(' '));
        if (QFileInfo(candidato).isFile())
            return avviaProgramma(candidato, QProcess::splitCommand(parole.mid(k).join(QLatin1Char(' '))));
    }
    QStringList parti = QProcess::splitCommand(riga);
    if (parti.isEmpty())
        return false;
    const QString programma = parti.takeFirst();
    return avviaProgramma(programma, parti);
}

} // namespace karvel
