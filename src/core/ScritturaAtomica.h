#pragma once
// Replaces several files as one change: every new content is first written
// beside its file, then all are swapped in; if any step fails, every file is
// left as it was. Used wherever one operation rewrites more than one data file.

#include <QByteArray>
#include <QString>
#include <vector>

namespace karvel {

class ScritturaAtomica {
public:
    // Stages the complete new content of the file at `percorso`.
    void prepara(const QString &percorso, QByteArray contenuto);
    // Writes and swaps in everything staged. On failure nothing has changed
    // and `errore` (when given) names the file that failed.
    bool esegui(QString *errore = nullptr);

    // For tests: make the k-th file operation (0-based) fail.
    void simulaGuasto(int operazione) { guasto_ = operazione; }

private:
    struct Voce {
        QString percorso;
        QByteArray contenuto;
    };
    bool passo();
    std::vector<Voce> voci_;
    int guasto_ = -1;
    int operazioni_ = 0;
};

}  // namespace karvel
