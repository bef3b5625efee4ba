#pragma once
// Environment variables (and the application's name, which the user's folders
// are named after) set for the life of the object, then put back as they were:
// a case leaves nothing behind for the next one in the same process.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <utility>
#include <vector>

namespace karvel::test
{

class AmbienteTemporaneo
{
public:
    explicit AmbienteTemporaneo(const QString &applicazione = {}) : applicazione_(QCoreApplication::applicationName())
    {
        if (!applicazione.isEmpty())
            QCoreApplication::setApplicationName(applicazione);
    }
    ~AmbienteTemporaneo()
    {
        for (auto it = salvate_.rbegin(); it != salvate_.rend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first.constData());
            else
                qputenv(it->first.constData(), it->second);
        }
        QCoreApplication::setApplicationName(applicazione_);
    }
    AmbienteTemporaneo(const AmbienteTemporaneo &) = delete;
    AmbienteTemporaneo &operator=(const AmbienteTemporaneo &) = delete;

    void imposta(const char *variabile, const QByteArray &valore)
    {
        salvate_.emplace_back(variabile, qgetenv(variabile));
        qputenv(variabile, valore);
    }

private:
    QString applicazione_;
    std::vector<std::pair<QByteArray, QByteArray>> salvate_;
};

} // namespace karvel::test
