/*
 * Writes derived values for unheated zones into the table rows it is given: the zone's
 * temperature, and the effective sunlit area of its opaque elements and windows. The routines work
 * on the current row and never move a cursor, so the caller must place each table first and keep
 * element and structure rows matched. Each one computes its value, then edits and posts the row.
 */
#include "calc/routines/envelope/zone_non_riscaldate.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "common/table_routines.h"
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

void CalcolaTemperaturaZonaNonRiscaldata(db::Table &edificio, double temperaturaEsterna)
{
    // Runs before the kind is tested, so pending changes are stored even when the row is then left
    // alone.
    PostaSeInModifica(edificio);
    if (edificio.field(QStringLiteral("TIPO")).asInteger() != 9)
        return;
    double temperatura = 20.0;
    if (edificio.field(QStringLiteral("ZONANONRISCALDATA")).asBool()) {
        if (edificio.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 2)
            return;
        // With 5 °C below zero outside and a factor of 0.8 the zone gets 20 - 25 * 0.8 = 0 °C.
        temperatura = 20.0 - (20.0 - temperaturaEsterna)
                                 * LeggiFattoreBtr(edificio.field(QStringLiteral("FATTOREBTRX")).asString());
    }
    edificio.edit();
    edificio.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(temperatura);
    edificio.post();
}

void CalcolaAreaSoleggiataOpacoNonRiscaldato(db::Table &elemento, db::Table &struttura, double area,
                                             db::Table *errori)
{
    double soleggiata = 0.0;
    if (!elemento.field(QStringLiteral("PARETEINTERNA")).asBool()) {
        // The table name is the only thing that tells slabs from walls; the slab kind is ignored
        // for walls.
        const bool orizzontale = struttura.tableName().toUpper() == QLatin1String("STRUTTUREHNON_RISC");
        const QString tipoSolaio = elemento.field(QStringLiteral("TIPOSOLAIO")).asString();
        if (!orizzontale || tipoSolaio == QLatin1String("3") || tipoSolaio == QLatin1String("4")) {
            const double he = struttura.field(QStringLiteral("ADDUTTANZAESTERNA")).asDouble();
            // Guards the division. A transmittance of 0.5 on 20 m² with a conductance of 25 gives
            // 0.5 * 20 / 25 = 0.4.
            if (he > 0)
                soleggiata = struttura.field(QStringLiteral("TRASMITTANZA")).asDouble() * area / he;
            else if (errori)
                AggiungiErroreCalcolo(*errori,
                                      QStringLiteral("Adduttanza esterna nulla per la struttura [%1] della zona non "
                                                     "riscaldata: impossibile calcolare l'area soleggiata")
                                          .arg(struttura.field(QStringLiteral("CODICE")).asString()),
                                      int(elemento.field(QStringLiteral("IDUNICO")).asInteger()),
                                      QLatin1String(kCodiceErroreElemento));
        }
        const double assorbimento = elemento.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).asDouble();
        // A coefficient of 0 means none was given, so the area is kept instead of being wiped out.
        if (assorbimento > 0)
            soleggiata *= assorbimento;
    }
    // Reached on every path, so internal elements have any earlier value replaced by 0.
    elemento.edit();
    elemento.field(QStringLiteral("AREAEFFETTIVASOLEGGIATA")).setDouble(soleggiata);
    elemento.post();
}

void CalcolaAreaSoleggiataInfissoNonRiscaldato(db::Table &elemento, db::Table &infisso, bool riferimento,
                                               db::Table *parametriRiferimento)
{
    const auto campo = [&infisso](const char *nome) { return infisso.field(QLatin1String(nome)); };
    infisso.edit();
    // Must be written before it is read back further down as the factor for the sunlit area.
    campo("TRASMISSIONESOLARETOTALE")
        .setDouble(riferimento ? LeggiTrasmissioneSolareRiferimento(parametriRiferimento)
                               : campo("TRASMISSIONESOLAREVETRO").asDouble());
    const double area = AreaComponenteFinestrato(infisso);
    // A window without area gets fraction 0, which also avoids dividing by it. A fraction already
    // stored is kept; only 0 is replaced, for example by 1.2 / 1.5 = 0.8.
    if (area <= 0)
        campo("FATTORETELAIO").setDouble(0.0);
    else if (campo("FATTORETELAIO").asDouble() == 0)
        campo("FATTORETELAIO").setDouble(campo("SUPERFICIEVETRO").asDouble() / area);
    double soleggiata = area * campo("FATTORETELAIO").asDouble();
    const double trasmissione = campo("TRASMISSIONESOLARETOTALE").asDouble();
    if (trasmissione > 0)
        soleggiata *= trasmissione;
    infisso.post();
    elemento.edit();
    elemento.field(QStringLiteral("AREAEFFETTIVASOLEGGIATA")).setDouble(soleggiata);
    elemento.post();
}
