#pragma once
// The pattern of every run that may last more than a few tenths of a second:
// the work runs off the interface thread (QtConcurrent), writes its progress
// into an Avanzamento (core/Avanzamento.h; the engines take one), and the
// window hears of it at most about twenty times a second; a second run is
// refused while one is under way, and so is the window's close
// (rifiutaChiusura in closeEvent). The end is delivered on the interface
// thread.
//
//     esecuzione_.avvia<Risultato>([p](Avanzamento &a) { return calcola(p, a); },
//                                  [this](Risultato r) { mostra(r); });

#include "core/Avanzamento.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QCloseEvent;
class QTimer;

namespace karvel
{

// The Avanzamento of a run: written by the work (any thread), read by the window.
class AvanzamentoEsecuzione final : public Avanzamento
{
public:
    void imposta(int valore, int massimo) override
    {
        massimo_.store(massimo, std::memory_order_relaxed);
        valore_.store(valore, std::memory_order_relaxed);
    }
    int valore() const { return valore_.load(std::memory_order_relaxed); }
    int massimo() const { return massimo_.load(std::memory_order_relaxed); }
    // Asked by the window (e.g. its STOP button); the work looks at it between steps.
    void interrompi() { interrotto_.store(true); }
    bool interrotto() const override { return interrotto_.load(); }

private:
    friend class EsecuzioneLunga;
    // Unlike the steps, every phase reaches the window, in the order set,
    // before the end of the run; none after it.
    void entraInFase(int fase) override
    {
        if (suFase_)
            suFase_(fase);
    }

    std::function<void(int)> suFase_;
    std::atomic<int> valore_{0};
    std::atomic<int> massimo_{0};
    std::atomic<bool> interrotto_{false};
};

class EsecuzioneLunga : public QObject
{
    Q_OBJECT
public:
    explicit EsecuzioneLunga(QObject *parent = nullptr);
    ~EsecuzioneLunga() override;

    // Starts `lavoro` off the interface thread and hands its result to `fine`
    // on the interface thread. False, and nothing started, while a run is under way.
    template <typename R> bool avvia(std::function<R(Avanzamento &)> lavoro, std::function<void(R)> fine)
    {
        auto risultato = std::make_shared<R>();
        return avviaLavoro([lavoro = std::move(lavoro), risultato](Avanzamento &a) { *risultato = lavoro(a); },
                           [fine = std::move(fine), risultato] {
                               if (fine)
                                   fine(std::move(*risultato));
                           });
    }
    bool avviaLavoro(std::function<void(Avanzamento &)> lavoro, std::function<void()> fine);

    bool inCorso() const { return inCorso_; }
    // Asks the work under way to stop.
    void interrompi();
    // For closeEvent: ignores the close while a run is under way; true when it did.
    bool rifiutaChiusura(QCloseEvent *evento) const;
    // For reject() (Esc): true while a run is under way, and the window then stays.
    //     void reject() override { if (!esecuzione_.rifiutaChiusura()) QDialog::reject(); }
    bool rifiutaChiusura() const { return inCorso_; }
    // Waits for the run under way to end, delivering its end (tests, shutdown).
    void attendi();

    static constexpr int IntervalloMs = 50; // about twenty updates a second

signals:
    void avanzamento(int valore, int massimo);
    void fase(int fase);
    void terminata();

private:
    void controlla();
    void concludi();

    struct Stato;
    std::unique_ptr<Stato> stato_;
    QTimer *timer_;
    bool inCorso_ = false;
    unsigned corsa_ = 0; // the run under way, so that no phase of an ended run is delivered
};

} // namespace karvel
