/*
 * These helpers change the archive-like tables of whichever folder they are given, so project and
 * archive steps get the same result. Fields and tables are added only where missing, while the two
 * functions that write window values go over every row on each call. The field list at the end
 * only describes fields: the caller has to add them.
 */
#include "upgrades/chain/passi_gemelli.h"

#include "upgrades/chain/passi_comuni.h"

#include "platform/db/table.h"
#include "project/schema/tabelle_piccole.h"

#include <utility>

void ScriviModiCalcoloInfissi(const QString &cartella)
{
    ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &t) {
        // The calculated flag is tested first, so a window with the flag set and kind "1" still
        // gets 1; the kind matters only when the flag is off.
        const int modo = t.field(QStringLiteral("INFISSOCALCOLATO")).asBool()                          ? 1
                         : t.field(QStringLiteral("TIPONONCALCOLATO")).asString() == QLatin1String("1") ? 2
                                                                                                        : 3;
        t.field(QStringLiteral("TIPOCALCOLOTELAIO")).setInteger(modo);
        t.field(QStringLiteral("TIPOCALCOLOVETRO")).setInteger(modo);
    });
}

void AggiungiConduttivitaBlocchi(const QString &cartella)
{
    for (const char *blocchi : {"SOLAI", "MURATURE"})
        AggiungiCampiMancanti(cartella, QLatin1String(blocchi), Campi({{{"CONDUTTIVITATERMICA"}, "ftBCD", 4}}));
}

void EmissivitaVetriPredefinita(const QString &cartella)
{
    const QString emissivita = QStringLiteral("EMISSIVITARADIAZIONIVETRI");
    // The field has to exist before the loop below writes it. The result of this call is not used,
    // so the loop runs even when nothing was added.
    AggiungiCampiMancanti(cartella, kInfissi, {{emissivita, QStringLiteral("ftBCD"), 4}});
    ScriviOgniRiga(cartella, kInfissi, {}, [&](db::Table &t) { t.field(emissivita).setDouble(0.837); });
}

void CreaTabellePompeECogeneratori(const QString &cartella)
{
    const std::pair<const char *, void (*)(const QString &)> tabelle[] = {
        {"PDCPOTENZETERMICHE", schema::CreaTabellaPDCPOTENZETERMICHE},
        {"PDCPOTENZEAUX", schema::CreaTabellaPDCPOTENZEAUX},
        {"PDCCOP", schema::CreaTabellaPDCCOP},
        {"PDCPOTENZERESIDUE", schema::CreaTabellaPDCPOTENZERESIDUE},
        {"COGENERATORI", schema::CreaTabellaCOGENERATORI},
        {"COGENCURVE", schema::CreaTabellaCOGENCURVE},
    };
    // Each table is tested on its own: a folder that holds only PDCCOP gets the other five and
    // keeps its PDCCOP.
    for (const auto &[tabella, creatore] : tabelle)
        CreaTabellaSeManca(cartella, QLatin1String(tabella), creatore);
}

ElencoCampi CampiPompeDiCaloreEBiomassa()
{
    // Fields of equal type are split over several groups because the order of the list is the
    // order of the columns. Joining the "ftBCD", 2 groups would shift PDC_POTENZATERMICARESA and
    // what follows. A group without a third value has size 0.
    return Campi({
        {{"PDC_T_NOMINALE_BRUCIATORE", "PDC_T_POZZOCALDO_H", "PDC_T_POZZOCALDO_W", "PDC_T_CALDA_OFF", "PDC_T_FREDDA_OFF",
          "PDC_PN_AUX_ESTERNI"},
         "ftBCD", 2},
        // A whole number of kilowatts, as the program's generator table holds it.
        {{"PDC_POTENZATERMICARESA"}, "ftInteger"},
        {{"PDC_POTENZAELETTRICAASSOR", "PDC_PORTATAARIAMAX", "PDC_TEMPMINIMAARIA", "PDC_TEMPMAXARIA",
          "PDC_TEMPMAXACQUAPOMPA", "PDC_TEMPMAXACQUARESISTENZA"},
         "ftBCD", 2},
        {{"PDC_TIPOLOGIAPOMPA", "PDC_TIPOFUNZIONAMENTO"}, "ftString", 1},
        {{"PDC_FATTORECC", "PDC_FATTORECD", "PDC_FATTORECD_70", "PDC_FATTORECD_50", "PDC_FATTORECD_MINIMO",
          "PDC_FATTORECP", "PDC_FATTORECP_70", "PDC_FATTORECP_50", "PDC_CARICOMINIMO"},
         "ftBCD", 2},
        {{"PDC_FONTESORGFREDDA"}, "ftString", 1},
        {{"PDC_T_SORGFREDDA", "PDC_T_TOL"}, "ftBCD", 2},
        {{"METODO_BM"}, "ftInteger"},
        {{"BM_TIPOBIOMASSA"}, "ftString", 1},
        {{"BM_VALOREDICHIARATO"}, "ftBoolean"},
        {{"BM_VALOREBASE"}, "ftBCD", 2},
        {{"BM_RAPPORTOPOTENZA", "BM_TEMPMESEFREDDO"}, "ftString", 1},
        {{"BM_SERBATOIOINERZIALE", "BM_ESTERNO", "BM_CAMINO10METRI", "BM_TEMPERATURAOLTRE65", "BM_GENERATOREMONOSTADIO",
          "BM_ASSENZACHIUSURAARIA", "BM_ANTE1996"},
         "ftBoolean"},
        {{"BM_TIPOCARICAMENTO", "BM_TIPOCONTROLLOARIA"}, "ftInteger"},
    });
}
