#pragma once
// The data gathering of the certificates of D.M. 26/06/2009: fills the certificate record of the
// context (QUALIFICAZIONE) from the project's building data, the zone being certified, the
// generators, the subjects, the improvement measures, the legal checks of the last calculation
// and the firm's technician (CHIAVE), and posts it.

#include <QString>
#include <functional>

class ContestoCertificato;

struct OpzioniRaccolta2009 {
    bool sovrascrivi = false;   // every derived field again, not only the empty ones
    bool nuovoTracciato = true; // the record's layout (the photovoltaic energy counts apart)
    // Shows the certifier kind after the gathering set it (the window's radio buttons).
    std::function<void()> mostraTipoTecnico;
};

// The context's tables are open (ContestoCertificato::ApriTabelle); its print kind is that of
// the earlier certificates (1 to 4). Without overwrite a field is written only when empty; a few
// fields (validity, purpose, input data, certifier, statement, version) only when empty in any
// case. When the legal checks hold "EPi,real" the user is asked whether the certificate takes it.
void RaccogliDatiAttestato2009(ContestoCertificato &contesto, const OpzioniRaccolta2009 &opzioni);

// The CO2 emitted per unit of a fuel (GENERATORE COMBUSTIBILE, any case): the fixed factors of
// the earlier certificates, 1 / fp,nren for electricity ("ELETTRICIT" in the name) and 0 for any
// other fuel, and for electricity when fp,nren is 0.
double FattoreCO2Combustibile2009(const QString &combustibile, double fpNonRinnovabile);
