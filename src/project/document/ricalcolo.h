#pragma once
// Whether a print or an export must first recalculate the open project.

// What the check asks of the open project; the project window answers for its data.
class PraticaDaStampare {
public:
    virtual ~PraticaDaStampare() = default;
    // Some generator has no GENERATORIPERZONA row.
    virtual bool EsisteGeneratoreNonAssociato() = 0;
    // Every generator with every heated zone, without asking.
    virtual void AssociaGeneratoriZone() = 0;
    // The data pages show the fuel-needs page or the calculation page, whose results are
    // those of the last calculation.
    virtual bool MostraRisultatiCalcolo() const = 0;
};

// First associates the generators with the zones when one has no association; then true
// unless the project shows the results of its last calculation.
bool RicalcoloNecessario(PraticaDaStampare &pratica);
