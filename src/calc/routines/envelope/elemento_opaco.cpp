/*
 * Computes the heat loss, shading, solar area and sky radiation of an opaque structure, either
 * alone or as used by one element. The structure's row is the working record: the element's data
 * are copied into it, and later steps read back what earlier ones stored, so the order of the
 * steps matters. Layer sums come first, then temperatures and surface coefficients, transmittance,
 * losses, shading and solar area. The row is then posted, the results are carried to the element,
 * and the layer routine adds the periodic values.
 */
#include "calc/routines/envelope/elemento_opaco.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/envelope/calcola_extraflusso_elemento.h"
#include "calc/routines/envelope/calcola_fattore_elemento_ventilato.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/routines/base/letture_memorizzate.h"
#include "calc/routines/windows/ombre_mancanti.h"
#include "calc/routines/envelope/strati_struttura.h"
#include "calc/routines/envelope/struttura_da_strati.h"
#include "calc/routines/envelope/temperature_confine.h"
#include "common/numbers.h"
#include "common/physics/elementi_progetto.h"
#include "common/physics/fattori_semplificati.h"
#include "common/table_routines.h"

#include <algorithm>

namespace {

double r3(double v)
{
    return ArrotondaDecimali(3, v);
}

// Resistance, thickness and mass of the layers, split on the two sides of the air layer of
// a ventilated element.
struct SommeStrati {
    // Set when a calculated structure has no layer rows: the sums then hold the totals stored in
    // the structure itself.
    bool senzaStrati = false;
    // RA collects the layers on the inner side of the air layer and RB those on the outer side;
    // the air layer's own resistance is only in R.
    double R = 0.0, RA = 0.0, RB = 0.0, spessore = 0.0, massa = 0.0;
    double spessoreAria = 0.0;  // mm
};

// Two passes are needed, because the side a layer belongs to is known only once the outermost air
// layer has been found. In a wall with air at ORDINE 2 and 4 the second one is taken: layers 1 to
// 3 go to RA, those from 5 on to RB. In a floor the order runs the other way and the air at 2
// would be taken.
SommeStrati SommaStrati(db::Table &struttura, bool verticale, db::Table *strati, db::Table *materiali,
                        const db::DatabasePtr &materialiDb)
{
    SommeStrati s;
    StratiStruttura elenco(struttura, strati, materiali, materialiDb);
    db::Table &t = elenco.strati();
    if (t.isEmpty()) {
        s.senzaStrati = true;
        s.R = LeggiCampo(struttura, QStringLiteral("RESISTENZA"));
        s.spessore = LeggiCampo(struttura, QStringLiteral("SPESSORE"));
        s.massa = LeggiCampo(struttura, QStringLiteral("MASSASUPERFICIALE"));
        return s;
    }
    // the air layer nearest the outside: the last of a wall, the first of a floor
    qint64 ordineAria = -1;
    for (t.first(); !t.eof(); t.next()) {
        if (!elenco.stratoDiAria())
            continue;
        const qint64 ordine = t.field(QStringLiteral("ORDINE")).asInteger();
        if (ordineAria < 0 || (verticale ? ordine > ordineAria : ordine < ordineAria)) {
            ordineAria = ordine;
            s.spessoreAria = LeggiCampo(t, QStringLiteral("SPESSORE"));
        }
    }
    for (t.first(); !t.eof(); t.next()) {
        const double r = LeggiCampo(t, QStringLiteral("RESISTENZATERMICA"));
        s.R += r;
        s.spessore += LeggiCampo(t, QStringLiteral("SPESSORE"));
        // Thickness and resistance count for every layer, mass only for those marked CONSIDERAMS.
        if (t.field(QStringLiteral("CONSIDERAMS")).asBool())
            s.massa += LeggiCampo(t, QStringLiteral("MASSASUPERFICIALE"));
        const qint64 ordine = t.field(QStringLiteral("ORDINE")).asInteger();
        if (ordine == ordineAria)
            continue;
        ((verticale ? ordine < ordineAria : ordine > ordineAria) ? s.RA : s.RB) += r;
    }
    s.massa = std::max(0.0, s.massa);
    return s;
}

// Shading factor for one angle. Angle 0 means no obstacle and gives 1 before the table is even
// looked at, so a missing table matters only where there is something to shade. In that case the
// factor is a neutral 1 and `mancante` is raised; the caller passes the same flag to all its calls
// and reports once.
double FattoreOmbre(const ContestoCalcolo &contesto, db::Table *tabella, const char *nome, const QString &orientamento,
                    const DatiCalcoloOpaco &c, double angolo, bool ostruzione, bool &mancante)
{
    if (angolo == 0.0)
        return 1.0;
    if (!tabella) {
        mancante = true;
        return 1.0;
    }
    TabelleAppendiceD tabelle = contesto.appendiceD;
    return LeggiFattoreOmbreAppendiceD(tabelle, QLatin1String(nome), orientamento, c.latitudineGradi,
                                       c.latitudinePrimi, 1, angolo, ostruzione, &mancante);
}

} // namespace

void CalcolaElementoOpaco(const ContestoCalcolo &contesto, db::Table &struttura, db::Table *elemento,
                          db::Table &edificio, const DatiCalcoloOpaco &c, db::Table *dati, db::Table *strati,
                          db::Table *materiali)
{
    // Without an element the structure itself is what is being calculated: its pending edits and
    // those of its layers are posted before the sums read them.
    if (!elemento) {
        PostaSeInModifica(struttura);
        if (strati)
            PostaSeInModifica(*strati);
    }
    const bool verticale = struttura.tableName().toUpper().startsWith(QLatin1String("STRUTTUREV"));
    const bool calcolata = struttura.field(QStringLiteral("STRUTTURACALCOLATA")).asBool();
    const db::DatabasePtr materialiDb = elemento ? elemento->database() : struttura.database();
    SommeStrati somme;
    if (calcolata) {
        somme = SommaStrati(struttura, verticale, strati, materiali, materialiDb);
    } else {
        somme.R = LeggiCampo(struttura, QStringLiteral("RESISTENZA"));
        somme.spessore = LeggiCampo(struttura, QStringLiteral("SPESSORE"));
        somme.massa = LeggiCampo(struttura, QStringLiteral("MASSASUPERFICIALE"));
    }
    // Decides whether thickness, resistance and mass are rewritten from the layers; otherwise the
    // values stored in the structure stand.
    const bool conStrati = calcolata && !somme.senzaStrati;
    const int categoria = elemento ? CategoriaElemento(*elemento, &edificio) : -1;
    const qint64 vano = elemento ? elemento->field(QStringLiteral("IDVANO")).asInteger() : 0;
    const QString codice = struttura.field(QStringLiteral("CODICE")).asString();
    const auto errore = [&](const QString &testo) {
        SegnalaErroreElemento(contesto, QStringLiteral("Struttura [%1]: %2").arg(codice, testo), vano);
    };

    // The row stays in edit until the post after the infrared loss, so all the writes in between
    // form a single change.
    struttura.edit();
    // only the reference passes have a transmittance field of their own
    const QString campoU = struttura.findField(QStringLiteral("TRASMITTANZA") + c.suffisso)
                               ? QStringLiteral("TRASMITTANZA") + c.suffisso
                               : QStringLiteral("TRASMITTANZA");
    // "_2015" gives "2015"; the empty suffix of the real building gives no year and skips the
    // reference transmittance.
    const QString anno = c.suffisso.mid(1, 4);
    if (!c.suffisso.isEmpty() && VerificaNumero(anno, false)) {
        const QString zona = dati ? dati->field(QStringLiteral("ZONACLIMA")).asString() : QString();
        double uRif = 0.0;
        if (categoria == 1 || categoria == 3)
            uRif = LeggiParametroEdificioRiferimento(
                contesto.parametriRiferimento,
                struttura.field(QStringLiteral("TIPOLOGIA")).asString().toUpper() == QLatin1String("CASSONETTO") ? 5 : 3,
                anno.toInt(), false, false, false, zona);
        else
            uRif = LeggiParametroEdificioRiferimento(contesto.parametriRiferimento, 4, anno.toInt(),
                                                     categoria == 10 || categoria == 14, false, false, zona);
        // A limit of 0.30 with btr 0.5 is stored as 0.60; a btr of 0 leaves the limit undivided.
        if (c.btr != 0.0)
            uRif /= c.btr;
        struttura.field(campoU).setDouble(uRif);
    }

    const AdduttanzeProgetto h = LeggiAdduttanzeProgetto(dati, c.he);
    TemperatureConfine lato;
    bool versoEsterno = false;  // a wall, roof or lower floor facing the outside air
    bool adduttanzeValide = true;
    if (elemento) {
        // The formulas below read these fields from the structure, so the element's values must be
        // there first; otherwise they would work on whatever the row held before.
        CopiaCampi(*elemento, struttura,
                   {"PARETEINTERNA", "ORIENTAMENTO", "OSTRUZIONIESTERNE", "COEFFICIENTEASSORBIMENTOSOLARE", "TIPOSOLAIO",
                    "ALTEZZA", "DIMENSIONE"});
        const std::optional<double> zona = TemperaturaZonaDelVano(contesto.letture, edificio, vano);
        // A room without a zone temperature falls back to thetaE, rounded to two decimals.
        const double ti = zona ? *zona : ArrotondaDecimali(2, c.thetaE);
        const bool interno = elemento->field(QStringLiteral("PARETEINTERNA")).asBool();
        double esposizione = 1.0;
        if ((categoria == 1 || categoria == 10 || categoria == 11) && !interno) {
            versoEsterno = true;
            esposizione = CoefficienteOrientamento(
                contesto.letture,
                verticale ? struttura.field(QStringLiteral("ORIENTAMENTO")).asString() : QStringLiteral("ORIZZONTALE"),
                contesto.orientamento);
            lato = TemperatureVersoEsterno(ti, c.thetaE, TemperatureEsterneMensili(contesto.letture, *dati));
        } else if (categoria == 2 || categoria == 12) {
            // Both sides are at the same temperature: the difference becomes 0, and with it the
            // loss and the monthly values.
            lato.esterna = ti;
        } else {
            lato = TemperatureVersoConfine(ti, c.thetaE, elemento->field(QStringLiteral("CONFINE")).asInteger(),
                                           edificio, TemperatureEsterneMensili(contesto.letture, *dati));
        }
        struttura.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(esposizione);
        struttura.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(lato.esterna);
        // A category without a pair of its own leaves the coefficients already in the row.
        if (const auto coppia = AdduttanzeCategoria(categoria, h)) {
            struttura.field(QStringLiteral("ADDUTTANZAINTERNA")).setDouble(coppia->first);
            struttura.field(QStringLiteral("ADDUTTANZAESTERNA")).setDouble(coppia->second);
            // A null coefficient is reported and the calculation goes on, but `adduttanzeValide`
            // keeps the unit loss and the infrared loss at 0.
            if (coppia->first <= 0.0 || coppia->second <= 0.0) {
                adduttanzeValide = false;
                errore(QStringLiteral("adduttanza superficiale nulla nei dati di progetto"));
            }
        }
        // Needed apart from the check on the pair, because the infrared loss divides by `c.he`
        // itself.
        if (versoEsterno && c.he <= 0.0) {
            adduttanzeValide = false;
            errore(QStringLiteral("adduttanza esterna delle strutture nulla nei dati di progetto"));
        }
        struttura.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(ti);
        // Taken from the two fields as stored, so that the difference agrees with the temperatures
        // beside it.
        ScriviCampo(struttura, QStringLiteral("DELTATEMPERATURE"),
                    LeggiCampo(struttura, QStringLiteral("TEMPERATURAINTERNA")) -
                        LeggiCampo(struttura, QStringLiteral("TEMPERATURAESTERNA")));
    }

    if (conStrati) {
        struttura.field(QStringLiteral("SPESSORE")).setDouble(somme.spessore);
        const double hInt = LeggiCampo(struttura, QStringLiteral("ADDUTTANZAINTERNA"));
        const double hEst = LeggiCampo(struttura, QStringLiteral("ADDUTTANZAESTERNA"));
        // The surface resistances are added only when both coefficients are there; otherwise R
        // stays that of the layers alone. With 7.7 and 25 and layers of 2.5 the sum is 0.130 +
        // 0.040 + 2.5 = 2.670, and the transmittance becomes 0.375.
        if (hInt != 0.0 && hEst != 0.0) {
            somme.R = r3(1.0 / hInt + 1.0 / hEst + somme.R);
            somme.RA = r3(1.0 / hInt + somme.RA);
            somme.RB = r3(1.0 / hEst + somme.RB);
        }
        if (somme.R > 0.0)
            struttura.field(QStringLiteral("RESISTENZA")).setDouble(r3(somme.R));
        // Read back rather than taken from the sum: when the layers give no positive resistance,
        // the one already stored is used.
        const double resistenza = LeggiCampo(struttura, QStringLiteral("RESISTENZA"));
        struttura.field(QStringLiteral("TRASMITTANZA")).setDouble(resistenza != 0.0 ? r3(1.0 / resistenza) : 0.0);
    }
    // For an element the value just derived from the layers gives way to the one worked out for
    // its category. If that cannot be had, the earlier value stays and the error is reported.
    if (elemento && dati) {
        RecordAdduttanze record;
        if (LeggiAdduttanzeStruttura(struttura, *dati, categoria, record))
            struttura.field(QStringLiteral("TRASMITTANZA")).setDouble(record.U);
        else
            errore(QStringLiteral("adduttanze della struttura nulle, trasmittanza non ricalcolata"));
    }

    // On a reference pass with a field of its own this is the limit stored above, not the
    // TRASMITTANZA just recalculated.
    const double U = LeggiCampo(struttura, campoU);
    const double dt = LeggiCampo(struttura, QStringLiteral("DELTATEMPERATURE"));
    const double esposizione = LeggiCampo(struttura, QStringLiteral("COEFFICIENTEESPOSIZIONE"));
    double unitaria = 0.0;
    if (adduttanzeValide) {
        // Only the 192 regime weighs the design loss by the exposure of the element; UNI/TS
        // 11300-1 knows no such coefficient, so that no value of it (0 included) takes an
        // element out of the balance of the other regimes.
        const int regime = elemento && dati ? RegimeLegislativo(contesto.letture, *dati) : 0;
        unitaria = elemento && regime == 192 ? U * dt * esposizione : U * dt;
    }
    unitaria = ScriviCampo(struttura, QStringLiteral("DISPERSIONEUNITARIA"), unitaria);
    const double dimensione = LeggiCampo(struttura, QStringLiteral("DIMENSIONE"));
    const double altezza = LeggiCampo(struttura, QStringLiteral("ALTEZZA"));
    // For a wall DIMENSIONE is a length to be multiplied by the height; for a floor or roof it is
    // already the area.
    const double A = verticale ? dimensione * altezza : dimensione;
    double totale = ScriviCampo(struttura, QStringLiteral("DISPERSIONETOTALE"), unitaria * A);
    // Loss per kelvin, used below for the monthly values. It must be taken here, before the
    // infrared loss is added to the total: 60 W at a difference of 20 gives 3 W/K. Without a
    // difference it is 0.
    const double H = elemento && dt != 0.0 ? totale / dt : 0.0;

    // shading of January, for direct radiation and for the sky vault
    double ombre = 1.0, ombreCielo = 1.0;
    // An internal element, or a structure without an element, keeps both factors at 1.
    if (elemento && !elemento->field(QStringLiteral("PARETEINTERNA")).asBool()) {
        const QString orientamento = struttura.field(QStringLiteral("ORIENTAMENTO")).asString().toUpper();
        const double ostruzione = LeggiCampo(*elemento, QStringLiteral("OSTRUZIONIESTERNE"));
        const double aggetti = LeggiCampo(*elemento, QStringLiteral("AGGETTIORIZZONTALI"));
        const double alette = LeggiCampo(*elemento, QStringLiteral("AGGETTIVERTICALI"));
        bool mancante = false;
        // Called once with the real orientation and once with "DIFFUSA", over the same three
        // angles; the second result later scales the sky radiation.
        const auto fattore = [&](const QString &o) {
            const double fHor = FattoreOmbre(contesto, contesto.appendiceD.d1, "APPENDICED1", o, c, ostruzione, true, mancante);
            const double fOv = FattoreOmbre(contesto, contesto.appendiceD.d2, "APPENDICED2", o, c, aggetti, false, mancante);
            const double fFin = FattoreOmbre(contesto, contesto.appendiceD.d3, "APPENDICED3", o, c, alette, false, mancante);
            return fHor * fOv * fFin;  // UNI/TS 11300-1: the three factors multiply
        };
        ombre = fattore(orientamento);
        ombreCielo = fattore(QStringLiteral("DIFFUSA"));
        if (mancante)
            errore(TestoOmbreMancanti());
    }
    ombre = ScriviCampo(struttura, QStringLiteral("FATTOREOMBREGGIATURA"), ombre);
    ombreCielo = ScriviCampo(struttura, QStringLiteral("FOMBREGGIATURA_VCELESTE"), ombreCielo);

    // effective solar collecting area
    const QString solaio = struttura.field(QStringLiteral("TIPOSOLAIO")).asString();
    const bool ventilato = elemento && elemento->field(QStringLiteral("ELEMENTOVENTILATO")).asBool();
    const double hRse = LeggiCampo(struttura, verticale ? QStringLiteral("ADDUTTANZAESTERNA") : QStringLiteral("ADDUTTANZAINTERNA"));
    const double rse = hRse == 0.0 ? 0.0 : 1.0 / hRse;
    // The opening ratio is the air thickness in metres times the side, over the area: 30 mm, a
    // height of 3 and an area of 15 give 0.006. A null resistance counts as conductance 0 instead
    // of being divided by. The parameter `lato` hides the temperatures of the same name.
    const auto fattoreVentilato = [&](double lato) {
        const double t = somme.spessoreAria / 1000.0 * lato / A;
        return CalcolaFattoreElementoVentilato(somme.R == 0.0 ? 0.0 : 1.0 / somme.R, somme.RA == 0.0 ? 0.0 : 1.0 / somme.RA,
                                               somme.RB == 0.0 ? 0.0 : 1.0 / somme.RB, t);
    };
    double areaSolare = 0.0;
    const bool esternoOrizzontale = solaio == QLatin1String("3") || solaio == QLatin1String("4");
    // Among horizontal structures only TIPOSOLAIO "3" and "4" collect sun. The test on the area
    // also protects the division by A in the opening ratio.
    if (A > 0.0 && (verticale || esternoOrizzontale)) {
        // A ventilated wall uses the ventilated value in every pass, a horizontal element only in
        // the real building; on the reference passes the latter uses the plain transmittance.
        if (ventilato && conStrati && (verticale || c.suffisso.isEmpty()))
            areaSolare = fattoreVentilato(verticale ? altezza : dimensione) * A * rse;
        else
            areaSolare = U * A * rse;
        const double assorbimento = LeggiCampo(struttura, QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"));
        // An absorption of 0 does not cancel the area: it counts as a factor of 1.
        if (assorbimento > 0.0)
            areaSolare *= assorbimento;
    }
    ScriviCampo(struttura, QStringLiteral("AREAEFFETTIVASOLEGGIATA"), areaSolare);

    if (conStrati)
        struttura.field(QStringLiteral("MASSASUPERFICIALE")).setDouble(somme.massa);
    // The mass is read from the row, so a structure without layers is judged on its stored value.
    // The limit is strict: exactly 230 does not pass.
    struttura.field(QStringLiteral("MASSAVERIFICATA")).setBool(LeggiCampo(struttura, QStringLiteral("MASSASUPERFICIALE")) > 230.0);

    double infrarossa = 0.0;
    // A valid flag together with `versoEsterno` guarantees that `c.he` is positive, which the
    // division below relies on.
    if (elemento && dati && adduttanzeValide && versoEsterno && (categoria == 1 || categoria == 10)) {
        // Walls are taken as vertical, TIPOSOLAIO "4" as tilted by 20° and the rest as flat, for
        // sky shares of 0.5, about 0.97 and 1.
        const double inclinazione = categoria == 1 ? 90.0 : solaio == QLatin1String("4") ? 20.0 : 0.0;
        infrarossa = CalcolaExtraflussoElemento(0.9, A, U, 1.0 / c.he, inclinazione, ombreCielo) *
                     CalcolaFlussoVersoCieloMese(*dati, QStringLiteral("GEN"));
    }
    infrarossa = ScriviCampo(struttura, QStringLiteral("DISPERSIONETOTINFRAROSSA"), infrarossa);
    // Second write of the total, now with the sky radiation of January included; DISPERSIONE_PER_K
    // and the monthly values stay without it.
    totale = ScriviCampo(struttura, QStringLiteral("DISPERSIONETOTALE"), totale + infrarossa);
    struttura.post();

    // the layer routine writes the element's periodic values too: the element is posted once
    const bool conPeriodici = !(calcolata && somme.senzaStrati);
    if (elemento) {
        // only what changed is written: an unchanged element is not posted
        AggiornaCampi(struttura, *elemento,
                      {"COEFFICIENTEESPOSIZIONE", "DISPERSIONEUNITARIA", "DISPERSIONETOTALE", "DISPERSIONETOTINFRAROSSA",
                       "FATTOREOMBREGGIATURA", "FOMBREGGIATURA_VCELESTE", "AREAEFFETTIVASOLEGGIATA", "TIPOSOLAIO"});
        QString descrizione;
        const db::Field corretto = elemento->field(QStringLiteral("U_PT_CORRETTO"));
        // The surcharge is a percentage: 0.40 with 15 gives 0.46.
        AggiornaCampo(corretto, U * (1.0 + MaggiorazionePontiTermiciParete(
                                               elemento->field(QStringLiteral("CENED_FPT")).asString(), descrizione) /
                                               100.0));
        const double uCorretto = corretto.asDouble();  // as stored
        AggiornaCampo(*elemento, QStringLiteral("CENED_HT"),
                      uCorretto * A * FattoreRiduzioneConfine(elemento->field(QStringLiteral("CENED_FT")).asString(), descrizione));
        // Each month's loss is the loss per kelvin times that month's own temperature difference,
        // not the design one.
        for (size_t m = 0; m < 12; ++m)
            AggiornaCampo(*elemento, CampoDispersioneMese(m), H * lato.differenze[m]);
        AggiornaCampo(*elemento, QStringLiteral("DISPERSIONE_PER_K"), H);
        // The layer routine will not run in this case, so the element's changes have to be posted
        // here.
        if (!conPeriodici)
            PostaSeInModifica(*elemento);
    }

    if (conPeriodici) {
        try {
            CalcolaStrutturaDaStrati(struttura, elemento, &edificio, c.he, dati, strati, materiali, !elemento);
        } catch (...) {
            if (elemento)  // the losses computed so far are kept, as when they were posted first
                PostaSeInModifica(*elemento);
            // The failure still reaches the caller; only the element's own results are saved
            // first.
            throw;
        }
    }
}
