#include "upgrades/archive_steps/passi_archivi_401.h"

#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/passi_gemelli.h"
#include "upgrades/chain/versioni_schema.h"

void AggiornaArchiviVersione401()
{
    const QString cartella = CartellaArchiviCondivisi();
    if (HaCampo(cartella, kInfissi, QStringLiteral("TIPOCALCOLOVETRO")))
        return;
    AggiungiCampiMancanti(cartella, kInfissi, Campi({{{"TIPOCALCOLOTELAIO", "TIPOCALCOLOVETRO"}, "ftInteger"}}));
    ScriviModiCalcoloInfissi(cartella);
}

void AggiornaArchiviVersione401e() { AggiungiConduttivitaBlocchi(CartellaArchiviCondivisi()); }
