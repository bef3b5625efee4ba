#pragma once
// The settings file Karvel00.Dat: numbered records of eight 16-bit integers.
// Every access opens the file, reads or writes one whole record and closes it.

#include "CartellaProgramma.h"
#include "CausaErrore.h"
#include "Record.h"

namespace karvel
{

class Impostazioni
{
public:
    explicit Impostazioni(const CartellaProgramma &cartella);

    // Record n; zeros past the end or for a missing file.
    RecordOpzioni leggi(int n) const;
    // Writes record n whole; writing past the end extends the file.
    EsitoScrittura scrivi(int n, const RecordOpzioni &record);
    // The whole file as `scrivi` would leave it, for a change that replaces it
    // together with other files (the journaled commit).
    QByteArray conRecord(int n, const RecordOpzioni &record) const;
    const QString &percorso() const { return percorso_; }

    // Installed: the file exists and holds more than 99 records (over 1584 bytes).
    bool installato() const;

    // Record numbers owned by the archive and the main window.
    static constexpr int ControlliInserimento = 1;
    static constexpr int DatazioneAutomatica = 2;
    static constexpr int AccettazioneDisclaimer = 3;
    static constexpr int EstrazioneDaVisualizzare = 5;
    static constexpr int CodiceTabella = 40;
    static constexpr int ParametriAnalisi = 80;
    static constexpr int ParametriRitardi = 84;
    static constexpr int EsitoAppunti = 95;
    static constexpr int RuotaAppunti = 96;
    static constexpr int DatiSchermo = 100;
    static constexpr qint64 DimensioneInstallata = 1584;

private:
    QString percorso_;
};

} // namespace karvel
