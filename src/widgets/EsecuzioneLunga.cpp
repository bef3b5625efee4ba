/*
 * Runs one job at a time on a QtConcurrent thread and reports to the interface thread. A timer
 * polls the shared progress object and emits only changes. Phases are queued to this object's
 * thread. The watcher's finished signal leads to concludi, which calls the end callback and then
 * emits terminata. inCorso_ guards each entry point, so a second start, a repeated end or an
 * interrupt with no run does nothing.
 */
#include "EsecuzioneLunga.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace karvel
{

struct EsecuzioneLunga::Stato {
    std::shared_ptr<AvanzamentoEsecuzione> avanzamento;
    std::function<void()> fine;
    QFutureWatcher<void> osservatore;
    int ultimoValore = -1;
    int ultimoMassimo = -1;
};

EsecuzioneLunga::EsecuzioneLunga(QObject *parent) : QObject(parent), stato_(std::make_unique<Stato>()), timer_(new QTimer(this))
{
    timer_->setInterval(IntervalloMs);
    connect(timer_, &QTimer::timeout, this, &EsecuzioneLunga::controlla);
    connect(&stato_->osservatore, &QFutureWatcher<void>::finished, this, &EsecuzioneLunga::concludi);
}

EsecuzioneLunga::~EsecuzioneLunga()
{
    // Asks the work to stop, then blocks until it returns, so the watcher inside stato_ is not
    // destroyed while its future still runs.
    if (inCorso_) {
        interrompi();
        stato_->osservatore.waitForFinished();
    }
}

bool EsecuzioneLunga::avviaLavoro(std::function<void(Avanzamento &)> lavoro, std::function<void()> fine)
{
    if (inCorso_)
        return false;
    inCorso_ = true;
    auto avanzamento = std::make_shared<AvanzamentoEsecuzione>();
    // Each phase carries this run number, and the check inside the lambda also needs questa alive.
    // A phase queued by an earlier run finds corsa_ changed and is dropped.
    const unsigned corsa = ++corsa_;
    QPointer<EsecuzioneLunga> questa(this);
    avanzamento->suFase_ = [questa, corsa](int f) {
        QMetaObject::invokeMethod(
            questa.data(),
            [questa, corsa, f] {
                if (questa && questa->inCorso_ && questa->corsa_ == corsa)
                    emit questa->fase(f);
            },
            Qt::QueuedConnection);
    };
    stato_->avanzamento = avanzamento;
    stato_->fine = std::move(fine);
    stato_->ultimoValore = stato_->ultimoMassimo = -1;
    timer_->start();
    stato_->osservatore.setFuture(QtConcurrent::run([lavoro = std::move(lavoro), avanzamento] { lavoro(*avanzamento); }));
    return true;
}

void EsecuzioneLunga::controlla()
{
    const AvanzamentoEsecuzione &a = *stato_->avanzamento;
    const int valore = a.valore(), massimo = a.massimo();
    // Unchanged figures emit nothing, so a job that makes no progress costs one comparison every
    // IntervalloMs (50 ms).
    if (valore == stato_->ultimoValore && massimo == stato_->ultimoMassimo)
        return;
    stato_->ultimoValore = valore;
    stato_->ultimoMassimo = massimo;
    emit avanzamento(valore, massimo);
}

void EsecuzioneLunga::concludi()
{
    if (!inCorso_)
        return;
    timer_->stop();
    controlla(); // the last figures, whatever the timer missed
    inCorso_ = false;
    // inCorso_ is already false and the callback has been taken out of stato_. So a new run
    // started from inside `fine` installs its own end without this one overwriting it.
    const std::function<void()> fine = std::move(stato_->fine);
    stato_->fine = nullptr;
    if (fine)
        fine();
    emit terminata();
}

void EsecuzioneLunga::interrompi()
{
    if (inCorso_ && stato_->avanzamento)
        stato_->avanzamento->interrompi();
}

bool EsecuzioneLunga::rifiutaChiusura(QCloseEvent *evento) const
{
    if (!inCorso_)
        return false;
    evento->ignore();
    return true;
}

void EsecuzioneLunga::attendi()
{
    if (!inCorso_)
        return;
    stato_->osservatore.waitForFinished();
    // concludi runs here rather than waiting for the watcher's finished signal. When that signal
    // later calls concludi with no run under way, it returns at once.
    concludi();
}

} // namespace karvel
