#pragma once
// The program-version file ZQKOMA00.Dat: one 144-byte record naming the
// version on offer and the address to download it from, each character
// stored as its code plus a shift. Also the comparison of version texts.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace karvel
{

// Shift applied when the record stores 0. Both the server side that writes
// the file and the program that reads it use this amount.
inline constexpr int SpostamentoIncorporatoPredefinito = 7;

struct RecordVersione {
    static constexpr int Lunghezza = 144;
    static constexpr int MassimoVersione = 5;
    static constexpr int MassimoIndirizzo = 64;
    std::array<int16_t, 6> versione{};   // [0] length, [1..] shifted codes
    std::array<int16_t, 65> indirizzo{}; // [0] length, [1..] shifted codes
    int16_t spostamento = 0;             // 0: the built-in amount

    void scrivi(char *p) const;
    static RecordVersione leggi(const char *p);
    bool operator==(const RecordVersione &) const = default;
};

struct DatiVersione {
    QString versione;  // trimmed
    QString indirizzo; // trimmed
};

// Record 1 of the file as read from disk. Nothing when the file holds no
// whole record, a length is outside 0..5 or 0..64, or a character does not
// turn back into a single-byte code.
std::optional<DatiVersione> decodificaVersione(const QByteArray &file,
                                               int spostamentoIncorporato = SpostamentoIncorporatoPredefinito);

// The record that decodes to the given texts (what the server publishes).
// `spostamento` 0 stores the built-in amount implicitly.
RecordVersione codificaVersione(const QString &versione, const QString &indirizzo, int spostamento,
                                int spostamentoIncorporato = SpostamentoIncorporatoPredefinito);

// Text comparison, character by character by code: "1.3" is newer than
// "1.23", "1.100" is not newer than "1.99".
bool versioneNuova(const QString &disponibile, const QString &installata);

// Only web addresses are offered for download: http or https with a host.
bool indirizzoScaricabile(const QString &indirizzo);

// The status-bar texts of the version panel.
QString testoNuovaVersione(const QString &disponibile);
QString testoNessunAggiornamento();

} // namespace karvel
