/*
 * Performs a blocking HTTP(S) GET into a file by running a local event loop until the reply
 * finishes, is aborted by the size cap or by the overall timer, or stalls past the transfer
 * timeout. Bytes go straight into a `FileNuovo` as they arrive, and only a 2xx reply with no
 * error, a body within the size cap and a length equal to any Content-Length is confirmed; every
 * other outcome cancels the file. `ridisegna` runs before and after so the window repaints while
 * user input stays queued.
 */
#include "Scaricamento.h"

#include "core/FileSicuro.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace karvel
{

namespace
{

// Only the literal name "localhost" or a loopback IP literal count; other host names are not
// resolved, so `QHostAddress` is null for them and the result is false.
bool locale(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress indirizzo(host);
    return !indirizzo.isNull() && indirizzo.isLoopback();
}

void ridisegna()
{
    // Pending paint and timer events run, while clicks and keystrokes wait until the download is
    // over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool ScaricaFile(const QUrl &indirizzo, const QString &percorso, const ParametriScaricamento &parametri)
{
    const QString schema = indirizzo.scheme().toLower();
    if (!indirizzo.isValid() || indirizzo.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return false;

    // Bytes are written into a new file that replaces `percorso` only on `conferma`; `annulla`
    // discards it.
    FileNuovo file(percorso);
    if (!file.apri())
        return false;

    ridisegna();

    QNetworkAccessManager rete;
    // A proxy of the environment is used for the web, never for this machine.
    if (locale(indirizzo))
        rete.setProxy(QNetworkProxy::NoProxy);
    // Redirects are followed except those that go from https down to http.
    rete.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest richiesta(indirizzo);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    richiesta.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    richiesta.setRawHeader("Cache-Control", "no-cache");
    richiesta.setRawHeader("Pragma", "no-cache");
    // Each inactivity interval restarts as data arrives; the total limit is enforced separately by
    // `limite`.
    richiesta.setTransferTimeout(parametri.inattivitaMs);

    QNetworkReply *risposta = rete.get(richiesta);
    bool scritturaOk = true;
    qint64 ricevuti = 0;
    QEventLoop attesa;
    QObject::connect(risposta, &QNetworkReply::readyRead, &attesa, [&] {
        const QByteArray blocco = risposta->readAll();
        ricevuti += blocco.size();
        // Exceeding the cap or failing a write aborts the reply, which then emits `finished` and
        // ends the loop.
        if (ricevuti > parametri.massimoByte || !file.scrivi(blocco)) {
            scritturaOk = false;
            risposta->abort();
        }
    });
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, risposta, &QNetworkReply::abort);
    limite.start(parametri.totaleMs);
    // If the reply has already finished, its `finished` signal has already fired, and `exec` would
    // wait for a quit that never comes.
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();

    // Whatever arrived with the end of the answer.
    if (scritturaOk && risposta->bytesAvailable() > 0) {
        const QByteArray blocco = risposta->readAll();
        ricevuti += blocco.size();
        scritturaOk = ricevuti <= parametri.massimoByte && file.scrivi(blocco);
    }

    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool completo = scritturaOk && risposta->error() == QNetworkReply::NoError && stato >= 200 && stato < 300;
    const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
    // For example, a Content-Length of 1000 with 800 bytes received means a cut answer, so it is
    // rejected even though the status was 2xx.
    if (completo && lunghezza.isValid() && lunghezza.toLongLong() != ricevuti)
        completo = false;
    delete risposta;

    // Replaced at once, and never through a link in its place.
    if (completo)
        completo = file.conferma();
    else
        file.annulla();
    ridisegna();
    return completo;
}

} // namespace karvel
