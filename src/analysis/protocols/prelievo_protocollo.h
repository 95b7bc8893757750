#pragma once
// What the data draws of the scoring records share: the fill rule (a field is written when it
// is 0 or empty, or when the draw overwrites), the reading of the legal checks of the last
// calculation, the choice between the real EPi and the one set to its limit, the reference
// unit of the specific quantities and the mean transmittances of the envelope.
//
//   PrelievoProtocollo d(pratica, record, true);
//   d.ScegliEPi();
//   d.Inizia();
//   d.PrelevaEPi();
//   d.Ricalcola(ProtocolloITACA(), "CRITERIO214");
//   ...
//   d.Registra();
//
// A draw that fails before Registra leaves the record as it was.

#include "platform/db/table.h"

#include <QString>
#include <QVariant>

#include <optional>

class Pratica;
struct Protocollo;

struct RigaVerificaLegge {
    double calcolato = 0, limite = 0;
};

// The reference of the specific quantities: per m² of net floor area for a residential
// building (use categories "E1 (1)" to "E1 (3)" of the first zone), per m³ of gross volume
// for any other.
struct RiferimentoProtocollo {
    bool residenziale = true;
    double superficie = 0, volume = 0;

    QString Unita() const { return residenziale ? QStringLiteral("m²") : QStringLiteral("m³"); }
    double Divisore() const { return residenziale ? superficie : volume; }
};
RiferimentoProtocollo LeggiRiferimentoProtocollo(Pratica &pratica);

// The heat for hot water from local renewable sources that the last calculation left on the
// building (FABBENERGIALOCALEACQUA of the first EDIFICIO row), kWh.
double EnergiaRinnovabileACS(Pratica &pratica);

class PrelievoProtocollo {
public:
    // The record is open on its row.
    PrelievoProtocollo(Pratica &pratica, db::Table &record, bool sovrascrivi);
    ~PrelievoProtocollo();
    PrelievoProtocollo(const PrelievoProtocollo &) = delete;
    PrelievoProtocollo &operator=(const PrelievoProtocollo &) = delete;

    // When EPI (as an integer) is 0 or the draw overwrites and the legal checks have the row
    // "EPi,real", the user says whether the real EPi is taken; otherwise it is.
    void ScegliEPi();
    // The record in edit, the reference read.
    void Inizia();
    const RiferimentoProtocollo &Riferimento() const { return riferimento_; }

    // The legal-check row of that TIPOCALCOLO (the first); none when the row or the table is missing.
    std::optional<RigaVerificaLegge> Verifica(const QString &tipo);
    // The first of the rows that the checks have: the same index is named after the regime.
    std::optional<RigaVerificaLegge> Verifica(std::initializer_list<const char *> tipi);
    // TOTALE of the project's row (IDUNICOEDIFICIO -1) of that ORDINE in the monthly heating
    // and hot-water results, or with `raffrescamento` in the cooling results, in kWh (a row in
    // MJ converted); none when it is missing.
    std::optional<double> TotaleMensileProgetto(int ordine, bool raffrescamento = false);
    bool DaRiempire(const char *campo);
    // The value, when the field is to be filled.
    void Metti(const char *campo, const QVariant &valore);
    // Empties the field, when it is to be filled: the project has no value for it.
    void Svuota(const char *campo);
    // The total per unit of reference, when the field is to be filled and the divisor is
    // positive (otherwise the field keeps its value).
    void MettiPerUnita(const char *campo, double totale);
    double Numero(const char *campo);
    db::Field Dati(const char *campo);

    // EPI and EPILIM from the row "EPi,real" or "EPi", when EPI is to be filled; for a regime
    // whose checks have neither (from 2015), EPI is the heating's non-renewable primary energy
    // per unit of reference and EPILIM is left empty: the regime gives that index no limit.
    void PrelevaEPi();
    // UMEDIA and UMEDIALIM: the mean transmittance of windows, roofs and ground floors and
    // the same mean of their legal limits (kept when the regime has no limit for one of them).
    void PrelevaTrasmittanzeMedie();
    void Ricalcola(const Protocollo &protocollo, const char *criterio);
    // Posts the record.
    void Registra();

    Pratica &pratica;
    db::Table &record;
    const bool sovrascrivi;

private:
    RiferimentoProtocollo riferimento_;
    db::Table verifiche_, mensili_, mensiliRaffrescamento_;
    bool epiReale_ = true;
    bool inModifica_ = false;  // the draw put the record in edit and has not posted it
};
