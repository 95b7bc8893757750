#include "shell/project_window/pages/valori_pulsanti.h"

#include "archives/generators/ui/scegli_valore_form.h"
#include "archives/generators/ui/u_tubazione_form.h"

#include <cmath>

CoefficientiCollettore CoefficientiCollettoreSolare(double valoreScelto)
{
    switch (int(std::trunc(valoreScelto))) {
    case 1: return {1, 0.9, 1.8, 0.008, 0.97};
    case 2: return {2, 0.9, 1.8, 0.008, 1.0};
    case 3: return {3, 0.78, 3.5, 0.015, 0.94};
    default: return {4, 0.76, 15, 0, 1.0};
    }
}

double FattoreCorrettivoEmissione(double t) { return t >= 85 ? -0.02 : -0.02 * (t - 55) / 30; }

int ListaProspetto36(int tipoEmissione)
{
    switch (tipoEmissione) {
    case 1:
    case 2:
    case 13: return 21;
    case 12:
    case 14: return 22;
    default: return 0;
    }
}

SceltaValore ScegliValoreDaTabella(int tipo, double valoreAttuale)
{
    return ApriScegliValore(IndiceValoreDefault(tipo, valoreAttuale), tipo, false, valoreAttuale);
}

ServiziEtaD ServiziDistribuzione()
{
    ServiziEtaD s;
    s.scegliValore = [](int tipo, double &valore) {
        const SceltaValore scelta = ScegliValoreDaTabella(tipo, valore);
        if (scelta.ok)
            valore = scelta.valore;
        return scelta.ok;
    };
    s.uTubazione = ApriUTubazione;
    return s;
}
