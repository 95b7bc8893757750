#pragma once
// What a calculation pass asks of the project window that runs it. The window fills these
// hooks; FinestraSenzaVideo, which does nothing, runs the pass without any window (tests,
// batch runs). The project's data (tables, error list, progress flag) come from Pratica.

class FinestraProgetto {
public:
    virtual ~FinestraProgetto() = default;
    // Unhooks (false) or hooks again (true) the change handlers of the zone fields of EDIFICIO.
    virtual void AgganciaEventiZona(bool /*aggancia*/) {}
    // "Calcola temperature e coefficienti della zona" on the current unheated-space record of
    // the window's EDIFICIO table.
    virtual void CalcolaZonaNonRiscaldata() {}
    // The regional information window is shown (the pass then shows no progress window).
    virtual bool FinestraRegionaleVisibile() const { return false; }
    // Input to the window is refused (true) while a pass runs, and accepted again (false).
    virtual void BloccaInput(bool /*blocca*/) {}
};

class FinestraSenzaVideo final : public FinestraProgetto {};
