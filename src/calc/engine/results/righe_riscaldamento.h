#pragma once
// The rows of the heating chain in the heating results (codes, display positions, symbols and
// descriptions), written over the heating months of the pass with TOTALE summed from the
// months, and read back in the pass's columns.

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/mensili.h"
#include "calc/routines/results/risultati_mensili.h"

#include <algorithm>

struct RigaRiscaldamento {
    int ordine, indice;
    const char *simbolo, *descrizione;
};

namespace righe_h {
inline constexpr RigaRiscaldamento QHNetto{11, 12, "Q'H", "Fabbisogno ideale netto per riscaldamento"};
inline constexpr RigaRiscaldamento QHResiduo{35, 12, "Q'Hres", "Fabbisogno ideale netto per riscaldamento residuo"};
inline constexpr RigaRiscaldamento QHle{12, 14, "QH,l,e", "Perdite di emissione per riscaldamento"};
inline constexpr RigaRiscaldamento QHleRiferimento{12, 14, "QH,l,e",
                                                   "Perdite di emissione, regolazione, distribuzione e accumulo"};
inline constexpr RigaRiscaldamento QHlrg{32, 15, "QH,l,rg", "Perdite di regolazione per riscaldamento"};
inline constexpr RigaRiscaldamento QHdOut{15, 16, "QH,d,out", "Fabbisogno di energia termica in uscita alla distribuzione"};
inline constexpr RigaRiscaldamento QHld{16, 17, "QH,l,d", "Perdite di distribuzione per riscaldamento"};
// The pumps' electricity that goes into the water as heat: a term of its own, never netted
// into the losses.
inline constexpr RigaRiscaldamento QHauxDrvd{37, 17, "QH,d,aux,rvd",
                                             "Energia ausiliaria di distribuzione recuperata per riscaldamento"};
inline constexpr RigaRiscaldamento QHgnOut{18, 22, "QH,gn,out", "Fabbisogno di energia termica in uscita alla generazione"};
inline constexpr RigaRiscaldamento BackupImpianto{118, -1, "bckpQp", "backup del Qp di impianto"};
inline constexpr RigaRiscaldamento BackupZona{118, -1, "bckpQp", "backup del Qp di zona"};
inline constexpr RigaRiscaldamento QHauxEl{20, 25, "QH,aux,el", "Energia elettrica per gli ausiliari per riscaldamento"};
inline constexpr RigaRiscaldamento QHauxElImpianto{20, 25, "QH,aux,el-Imp",
                                                   "Energia elettrica per gli ausiliari per riscaldamento"};
inline constexpr RigaRiscaldamento QHauxEEl{-20, 25, "QH,aux,e,el",
                                            "Energia elettrica per gli ausiliari di emissione per riscaldamento"};
inline constexpr RigaRiscaldamento QHel{96, 26, "QH,el", "Fabbisogno totale di energia elettrica per riscaldamento"};
inline constexpr RigaRiscaldamento EpHnren{21, 30, "Ep,H,nren", "Energia primaria non rinnovabile per riscaldamento"};
inline constexpr RigaRiscaldamento EpHren{280, 29, "Ep,H,ren", "Energia primaria rinnovabile per riscaldamento"};
inline constexpr RigaRiscaldamento QHla{-6, 20, "QH,l,a", "Perdite di accumulo per riscaldamento"};
inline constexpr RigaRiscaldamento QWla{-7, 32, "QW,l,a", "Perdite di accumulo per ACS"};
inline constexpr RigaRiscaldamento QHbatt{71, 19, "QH,batt", "Fabbisogno termico della batteria dell'U.T.A."};
inline constexpr RigaRiscaldamento QVel{150, 41, "QV,el", "Fabbisogno di energia elettrica per ventilazione"};
inline constexpr RigaRiscaldamento EpVnren{151, 46, "Ep,V,nren", "Energia primaria non rinnovabile per ventilazione"};
inline constexpr RigaRiscaldamento EpVren{152, 45, "Ep,V,ren", "Energia primaria rinnovabile per ventilazione"};
inline constexpr RigaRiscaldamento EpVtot{153, 47, "Ep,V,tot", "Energia primaria per ventilazione"};
inline constexpr RigaRiscaldamento QWnd{9, 10, "QW,nd", "Fabbisogno energia termica utile ideale per ACS"};
inline constexpr RigaRiscaldamento QWld{116, 32, "QW,l,d", "Perdite di distribuzione per ACS"};
inline constexpr RigaRiscaldamento QWgnOut{22, 34, "QW,gn,out", "Fabbisogno energia termica in uscita alla generazione per ACS"};
inline constexpr RigaRiscaldamento BackupAcsZona{122, -1, "bckpQpw", "backup del Qpw di zona"};
inline constexpr RigaRiscaldamento QWauxEl{23, 36, "QW,aux,el", "Energia elettrica per gli ausiliari per ACS"};
inline constexpr RigaRiscaldamento QWel{97, 37, "QW,el", "Fabbisogno totale di energia elettrica per ACS"};
inline constexpr RigaRiscaldamento EpWnren{24, 41, "Ep,W,nren", "Energia primaria non rinnovabile per ACS"};
inline constexpr RigaRiscaldamento EpWren{281, 40, "Ep,W,ren", "Energia primaria rinnovabile per ACS"};
inline constexpr RigaRiscaldamento EtaE{13, 13, "etaE", "Rendimento sottosistema di emissione"};
inline constexpr RigaRiscaldamento EtaRg{14, 14, "etaRg", "Rendimento sottosistema di regolazione"};
inline constexpr RigaRiscaldamento EtaD{17, 16, "etaD", "Rendimento sottosistema di distribuzione"};
} // namespace righe_h

// The heating months of the pass that the chain computes (the values after them stay 0).
inline int MesiRiscaldamento(const StatoCalcolo &s) { return std::clamp(s.NumMesiH, 0, 12); }

// The row (edificio, ordine, impianto) of the heating results: the values replace the months,
// or with `accumula` are added to them.
inline void ScriviRigaRiscaldamento(StatoCalcolo &s, qint64 edificio, qint64 impianto, const RigaRiscaldamento &r,
                                    const Mensili &valori, bool accumula, const char *unita = "MJ")
{
    ScriviRigaRisultatiMensili(*s.RisultatiH, edificio, r.ordine, s.NumMesiH, QString::fromUtf8(r.simbolo),
                               QString::fromUtf8(r.descrizione), QString::fromUtf8(unita), s.MesiH, valori, 0, false,
                               true, r.indice, s.SuffissoCampi, false, impianto, accumula);
}

// The months of a heating-results row in the pass's columns (zeros when missing); its TOTALE
// in `totale` when given.
inline Mensili LeggiRigaRiscaldamento(StatoCalcolo &s, int ordine, qint64 edificio, qint64 impianto,
                                      double *totale = nullptr)
{
    Mensili m{};
    const double t = LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, ordine, m, edificio, false, false, impianto);
    if (totale)
        *totale = t;
    return m;
}
