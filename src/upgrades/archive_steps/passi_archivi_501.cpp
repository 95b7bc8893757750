#include "upgrades/archive_steps/passi_archivi_501.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/passi_gemelli.h"
#include "upgrades/chain/versioni_schema.h"

namespace {


// The generators' fields of the generation methods (condensing and multi-stage boilers, heat
// pumps, biomass, cogeneration), in the order they are appended.
ElencoCampi CampiMetodiGenerazione()
{
    return Campi({
        {{"SERVIZIO_RSC", "SERVIZIO_ACS", "SERVIZIO_RFC", "CALCOLA_TRITORNO"}, "ftBoolean"},
        {{"CURVATERMINALIEROGAZIONE", "POTENZATERMINALIEROGAZIONE", "B2_TMEDIATESTINT", "B2_FATTORERENDIMENTOINT",
          "B2_POTENZACARICONULLO", "B2_PERDITECARICONULLO", "B2_RENDIMENTONOMINALE", "B2_TMEDIATESTNOMINALE",
          "B2_FATTORERENDIMENTONOMINALE", "B2_RENDIMENTOINT"},
         "ftBCD", 2},
        {{"B2_UBICAZIONE"}, "ftInteger"},
        {{"B2_TMEDIAESERCIZIO", "B2_TRITORNOESERCIZIO", "B2_TACSESERCIZIO"}, "ftBCD", 2},
        {{"B2_TIPOBRUCIATORE"}, "ftInteger"},
        {{"B2_TMANDATAESERCIZIO", "FATTOREDIRIPRESA", "B3_POTENZAFOCOLARE", "B3_AUXPRIMAFOC", "B3_AUXDOPOFOC",
          "B3_ESPONENTE_N", "B3_ESPONENTE_M", "B3_TEMPARIA", "B3_DELTATACQUAFUMI", "B3_TENOREOSSIGENO",
          "B3_VOLSTECHIOFUMI", "B3_VOLSTECHIOARIA", "B3_PRODSTECHIOVAPORE"},
         "ftBCD", 2},
        {{"B3_HI"}, "ftBCD", 3},
        {{"B3_HUMAIR", "B3_HUMFL", "B3_MULTIPOTENZAMINIMA", "B3_MULTIPCHONMINIMA", "B3_MULTIELETTRICAMINIMA",
          "B3_MULTIDELTATFUMIACQUA", "B3_MULTIOSSIGENO"},
         "ftBCD", 2},
        {{"B3_NUMEROSTADI", "METODO_PDC"}, "ftInteger"},
    })
        .aggiungi(CampiPompeDiCaloreEBiomassa())
        .aggiungi(Campi({{{"CG_METODOCALCOLO", "CG_TIPOMOTORE"}, "ftInteger"}}));
}

} // namespace

void AggiornaArchiviVersione501()
{
    const QString cartella = CartellaArchiviCondivisi();
    CreaTabellePompeECogeneratori(cartella);
    if (HaCampo(cartella, kGeneratori, QStringLiteral("CG_TIPOMOTORE")))
        return;
    AggiungiCampiMancanti(cartella, kGeneratori, CampiMetodiGenerazione());
}

// No test of its own: every run writes the value on every window. The chain commits whole,
// so it runs once per upgrade of the archives.
void AggiornaArchiviVersione501f() { EmissivitaVetriPredefinita(CartellaArchiviCondivisi()); }

void AggiornaArchiviVersione501g()
{
    AggiungiCampiMancanti(CartellaArchiviCondivisi(), kGeneratori,
                          Campi({{{"PDC_PRES_SERVIZIO_ACS", "PDC_PRES_SERVIZIO_RSC"}, "ftBoolean"}}));
}
