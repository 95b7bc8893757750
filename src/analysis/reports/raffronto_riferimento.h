#pragma once
// The comparison of the open project, taken as the building after the improvement measures,
// with a reference document, the same building before them: per service the non-renewable
// primary energy before ("precedente") and after ("raggiungibile") and the saving, EPgl before
// and after, the yearly saving on energy costs from both documents' summaries and the payback
// of the measures' cost, with or without tax deductions spread over years. Everything is kept
// in the first record of the project's RACCOMANDAZIONI, for the whole building or one zone.
//
// The reference is unpacked into a work folder of its own each time it is read and is
// released, its folder deleted, on every way out.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QString>

class Pratica;

class RaffrontoRiferimento {
public:
    // `zona`: a zone's IDUNICO, or -1 for the whole building.
    RaffrontoRiferimento(Pratica &pratica, qint64 zona);
    ~RaffrontoRiferimento();  // the record posted
    RaffrontoRiferimento(const RaffrontoRiferimento &) = delete;
    RaffrontoRiferimento &operator=(const RaffrontoRiferimento &) = delete;

    Pratica &fPraticaForm;
    const qint64 nIDUnicoZona;
    const QString cUnitaMisura = QStringLiteral("m²");
    db::TableOwner Proprietario;
    db::Table DBISAMTableRACCOMANDAZIONI{&Proprietario};

    // The yearly saving on energy costs ("€ 1.234,56") and the payback ("3 anni") that the last
    // comparison gave; empty before one, the payback also when there is none.
    QString cRisparmioEconomico, cTempoRitorno;

    // Opens the record and refreshes the reachable values. A stored reference file that no
    // longer exists is said and forgotten.
    void Apri();
    // A reference is stored: the report can be printed.
    bool RiferimentoPresente();

    // Reads the reference's values from the document `file`, shown as `nome`. False when
    // nothing was stored: the document could not be opened, is of an older version (both
    // said), or holds no such zone; a zone that the reference never calculated is said, and
    // its name and path are stored with the previous values.
    bool PrelevaRiferimento(const QString &file, const QString &nome);
    // The values of the open project (its stored results), and the savings.
    void AggiornaValoriRaggiungibili();
    void CalcolaRisparmi();
    // The yearly saving on energy costs between the reference, calculated again, and the open
    // project, with the services' shares of the zone, and the payback. False, after saying
    // why, when the reference cannot be opened or calculated: nothing is stored then.
    bool ConfrontaCostiCombustibile();

    // "€ cost / (€ saving + € deductions per year) = n", or without deductions when they are
    // spread over less than a year.
    QString FormulaTempoRitorno();
    // The reference's name as the report shows it, and the open document's.
    QString NomeRiferimento();
    QString NomeDocumento() const;

    db::Field Campo(const char *nome) { return DBISAMTableRACCOMANDAZIONI.field(QLatin1String(nome)); }
    double Valore(const char *nome) { return Campo(nome).asDouble(); }

private:
    void Modifica();
    void Posta();
};

// The payback in whole years (halves away from zero) with " anno" or " anni".
QString TestoTempoRitorno(double anni);

// The report "RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI" of the record: the comparison made
// again, then one portrait page. Empty, with nothing printed, when the comparison could not be
// made; report::Error when the file cannot be written.
QString StampaRaffrontoRiferimento(RaffrontoRiferimento &raffronto, const QString &file);
// The same in the print folder, replacing an earlier report.
QString StampaRaffrontoNellaCartella(RaffrontoRiferimento &raffronto);
