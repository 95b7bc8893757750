/*
 * Turns the ventilation data of a zone into a loss coefficient, then into the loss of its rooms.
 * CalcolaVentilazioneZona runs first and writes the zone row, and in the room-by-room case the
 * room rows too; the VentilazioneZona it returns carries what CalcolaDispersioneVentilazioneVano
 * needs for a room. The type of ventilation decides the unit of the coefficient, and the flags
 * meccanica and perVano tell the second function which one it has. PortataNaturaleOrariaZona
 * stands apart: it recomputes the natural flow and writes nothing to the tables.
 */
#include "calc/routines/ventilation/ventilazione_zona.h"

#include "calc/routines/envelope/calcola_superficie_volume_vani.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "calc/routines/base/mensili.h"
#include "calc/routines/ventilation/portate_ventilazione.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <algorithm>

namespace {

double Campo(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }

// The match is exact, blanks included, so a category written in another way counts as not
// residential.
bool Residenziale(const QString &categoria)
{
    for (const char *c : {"E1 (1)", "E1 (2)", "E1 (3)", "E1 (A)", "E8"})
        if (categoria == QLatin1String(c))
            return true;
    return false;
}

// A fraction of time outside (0, 1] is taken as 0.6.
double Frazione(double f) { return (f <= 0 || f > 1) ? 0.6 : f; }

// Natural flow of a row (zone or room) in m³/s, with its minimum-air fields of that suffix.
double PortataNaturale(db::Table &riga, db::Table &dati, const QString &suffisso, double superficie, double volume,
                       bool residenziale)
{
    // The suffix reaches the four minimum-air fields, while the altitude and MINIMOARIABAGNI are
    // read without it.
    return CalcolaPortataVentilazioneNaturale(
        int(dati.field(QStringLiteral("ALTITUDINE")).asInteger()), Campo(riga, QStringLiteral("VENTILAZIONEQOS") + suffisso),
        Campo(riga, QStringLiteral("MINIMOARIAQOP") + suffisso), Campo(riga, QStringLiteral("MINIMOARIAAFFOLLAMENTO") + suffisso),
        Campo(riga, QStringLiteral("TASSORICAMBIOARIA") + suffisso), superficie, volume,
        riga.field(QStringLiteral("MINIMOARIABAGNI")).asBool(), residenziale);
}

// Gathers the inputs of the mechanical and hybrid flow. VENTILAZIONENATURALE is read from the row,
// so the caller must have written this run's natural flow there beforehand.
DatiVentilazioneMeccanica DatiMeccanica(db::Table &zona, db::Table &dati, double vr)
{
    const QString vento = dati.field(QStringLiteral("PROTEZIONEVENTO")).asString();
    const bool facce = dati.field(QStringLiteral("PIUFACCEALVENTO")).asBool();
    DatiVentilazioneMeccanica d;
    d.recupero = LeggiDatiRecuperoZona(zona);
    d.fcve = Campo(zona, QStringLiteral("VENTILAZIONE_FCVE"));
    d.qnat = Campo(zona, QStringLiteral("VENTILAZIONENATURALE")) * 3600;
    d.qsup = Campo(zona, QStringLiteral("VENTILAZIONE_QVE_SUP"));
    d.qext = Campo(zona, QStringLiteral("VENTILAZIONE_QVE_EXT"));
    d.e = LeggiCoefficienteProtezioneVento(vento, facce);
    d.volume = vr;
    d.thetaI = Campo(zona, QStringLiteral("TEMPERATURAINTERNA"));
    d.thetaE = Campo(dati, QStringLiteral("TEMPERATURA"));
    d.n = LeggiRicambiPermeabilita(dati.field(QStringLiteral("PERMEABILITAALVENTO")).asString(),
                                   dati.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).asBool());
    d.f = LeggiCoefficienteFacceEsposte(facce);
    d.categoriaZona = zona.field(QStringLiteral("CATEGORIAZONA")).asString();
    d.tipoFlusso = zona.field(QStringLiteral("VENT_TIPOFLUSSO")).asString();
    d.descrizioneZona = zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    d.chiaveZona = zona.field(QStringLiteral("IDUNICO")).asInteger();
    return d;
}

}  // namespace

VentilazioneZona CalcolaVentilazioneZona(db::Table &zona, db::Table &vani, db::Table &dati, bool diagnosi,
                                         const QString & /*cartellaLavoro*/, db::Table *errori)
{
    VentilazioneZona esito;
    const qint64 chiave = zona.field(QStringLiteral("IDUNICO")).asInteger();
    const bool residenziale = Residenziale(zona.field(QStringLiteral("CATEGORIAZONA")).asString());
    double ar = 0;
    esito.vr = CalcolaSuperficieVolumeVani(chiave, vani, ar);
    const double thetaE = Campo(dati, QStringLiteral("TEMPERATURA"));

    // The row stays in edit from here to the final post, except in the room-by-room branch, which
    // posts it before it walks the rooms.
    zona.edit();
    const bool pratica = zona.field(QStringLiteral("VENTILAZIONE_PRATICA")).asBool();
    const QString suffisso = (diagnosi && !pratica) ? QStringLiteral("_DGN") : QString();
    zona.field(QStringLiteral("VENTILAZIONENATURALE")).setDouble(PortataNaturale(zona, dati, suffisso, ar, esito.vr, residenziale));

    const QString tipo = zona.field(QStringLiteral("TIPOVENTILAZIONE")).asString();
    // Only type "1" can go room by room; a type "4" zone with the same flag is treated as a whole.
    const bool perVano = tipo == QLatin1String("1") && zona.field(QStringLiteral("VENTILAZIONEPERVANO")).asBool();
    const auto coefficiente = zona.field(QStringLiteral("VENTILAZIONE_COEFFICIENTE"));
    // kept unrounded here: the stored field has fewer decimals than the rooms' losses need
    double c = 0;

    // A diagnosis run without VENTILAZIONE_PRATICA skips this branch, so the flagged zone is then
    // computed as a whole with its "_DGN" fields.
    if ((tipo == QLatin1String("1") || tipo == QLatin1String("4")) && perVano && (!diagnosi || pratica)) {
        esito.perVano = true;
        coefficiente.setDouble(0);
        zona.post();
        const double differenza = Campo(zona, QStringLiteral("TEMPERATURAINTERNA")) - thetaE;
        double sommaQ = 0, sommaN = 0;
        vani.setRange({chiave}, {chiave});
        for (vani.first(); !vani.eof(); vani.next()) {
            if (vani.field(QStringLiteral("TIPO")).asInteger() != 2)
                continue;
            vani.edit();
            const double volume = Campo(vani, QStringLiteral("VOLUMENETTO"));
            vani.field(QStringLiteral("VENTILAZIONENATURALE"))
                .setDouble(PortataNaturale(vani, dati, QString(), Campo(vani, QStringLiteral("SUPERFICIENETTA")), volume,
                                           residenziale));
            // The larger of the time-weighted natural flow and VENTILAZIONE_QVE_EXT counts, in
            // m³/h: 0.02 m³/s for 0.6 of the time gives 43.2, but a VENTILAZIONE_QVE_EXT of 60
            // would win.
            const double q = std::max(Campo(vani, QStringLiteral("VENTILAZIONENATURALE"))
                                          * Frazione(Campo(vani, QStringLiteral("VENTILAZIONEFVET"))) * 3600,
                                      Campo(vani, QStringLiteral("VENTILAZIONE_QVE_EXT")));
            // A room without volume keeps the bare flow as its coefficient and stays out of the
            // zone's sums, which avoids a division by zero.
            double cv = q;
            if (volume > 0) {
                cv = q * kFattoreAria / volume;
                sommaQ += q;
                sommaN += Campo(vani, QStringLiteral("TASSORICAMBIOARIA")) * volume;
            }
            vani.field(QStringLiteral("VENTILAZIONE_COEFFICIENTE")).setDouble(cv);
            vani.post();
            // The row holds the coefficient per kelvin, the map the same times the design
            // difference: 43.2 m³/h in 40 m³ give about 0.36, and 7.2 W/m³ at 20 K.
            esito.coefficientiVani[vani.field(QStringLiteral("IDUNICO")).asInteger()] = cv * differenza;
        }
        const double volumeZona = Campo(zona, QStringLiteral("VOLUMENETTO"));
        if (volumeZona > 0) {
            zona.edit();
            c = sommaQ * kFattoreAria / volumeZona;
            coefficiente.setDouble(c);
            // The zone's air change rate becomes the mean of its rooms' weighted by volume: 30 m³
            // at 0.5 and 60 m³ at 0.3 in a zone of 90 m³ give 33 / 90, about 0.37.
            zona.field(QStringLiteral("TASSORICAMBIOARIA")).setDouble(sommaN / volumeZona);
            zona.post();
        }
    } else if (tipo == QLatin1String("1") || tipo == QLatin1String("4")) {
        const double q = std::max(Campo(zona, QStringLiteral("VENTILAZIONENATURALE"))
                                      * Frazione(Campo(zona, QStringLiteral("VENTILAZIONEFVET") + suffisso)) * 3600,
                                  Campo(zona, QStringLiteral("VENTILAZIONE_QVE_EXT")));
        c = esito.vr > 0 ? q * kFattoreAria / esito.vr : q;
    } else if (tipo == QLatin1String("2") || tipo == QLatin1String("3")) {
        esito.meccanica = true;
        DatiVentilazioneMeccanica d = DatiMeccanica(zona, dati, esito.vr);
        const bool ibrida = tipo == QLatin1String("3");
        const double k = ibrida ? LeggiRicambiVentilazioneIbrida(dati.field(QStringLiteral("PROTEZIONEVENTO")).asString(),
                                                                 dati.field(QStringLiteral("PERMEABILITAALVENTO")).asString(),
                                                                 dati.field(QStringLiteral("PIUFACCEALVENTO")).asBool(),
                                                                 dati.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).asBool())
                                : 0.0;
        // The outdoor temperature is the only input that varies between the calls, so one
        // structure is reused for the design case and for the monthly ones.
        const auto portata = [&](double thetaEsterna) {
            d.thetaE = thetaEsterna;
            return ibrida ? CalcolaPortataVentilazioneIbrida(d, k, errori) : CalcolaPortataVentilazioneMeccanica(d, errori);
        };
        const double q = portata(thetaE);
        for (const QString &mese : MesiCalendario())
            zona.field(QStringLiteral("VENT_MEC_ZONA_") + mese)
                .setDouble(portata(Campo(dati, QStringLiteral("GLASER_TEMPEXT_") + mese)) * kFattoreAria);
        // Not divided by the volume, so the coefficient is in W/K for the whole zone.
        c = q * kFattoreAria;
    }

    // The room-by-room branch has already posted the row; the other cases still hold it in edit.
    if (!zona.editing())
        zona.edit();
    // At a difference of 25 K, 90 m³/h in a 300 m³ zone give about 2.5 W/m³ by natural
    // ventilation, or 750 W by mechanical. A type outside "1" to "4" keeps c at 0 and so gives 0.
    esito.cz = c * (Campo(zona, QStringLiteral("TEMPERATURAINTERNA")) - thetaE);
    coefficiente.setDouble(esito.cz);
    zona.post();
    esito.ti = Campo(zona, QStringLiteral("TEMPERATURAINTERNA"));
    return esito;
}

double CalcolaDispersioneVentilazioneVano(db::Table &vano, const VentilazioneZona &zona, double temperaturaEsterna)
{
    const double volume = Campo(vano, QStringLiteral("VOLUMENETTO"));
    double perdita;
    if (zona.meccanica) {
        // Shares the zone's watts by volume: 40 m³ of 300 take 100 W out of 750.
        perdita = zona.vr > 0 ? volume * zona.cz / zona.vr : 0.0;
    } else if (zona.perVano) {
        // The map is preferred because its values carry no field rounding. A room not in it falls
        // back on the stored value per kelvin, which is overwritten just below, so that path must
        // run only once after the zone's calculation.
        const auto trovato = zona.coefficientiVani.find(vano.field(QStringLiteral("IDUNICO")).asInteger());
        const double c = trovato != zona.coefficientiVani.end()
                             ? trovato->second
                             : Campo(vano, QStringLiteral("VENTILAZIONE_COEFFICIENTE")) * (zona.ti - temperaturaEsterna);
        vano.field(QStringLiteral("VENTILAZIONE_COEFFICIENTE")).setDouble(c);
        perdita = volume * c;
    } else {
        perdita = volume * zona.cz;
    }
    vano.field(QStringLiteral("DISPERSIONEVENTILAZIONE")).setDouble(perdita);
    return perdita;
}

double PortataNaturaleOrariaZona(db::Table &zona, const QString &cartellaLavoro, db::Table &dati)
{
    const qint64 chiave = zona.field(QStringLiteral("IDUNICO")).asInteger();
    const bool residenziale = Residenziale(zona.field(QStringLiteral("CATEGORIAZONA")).asString());
    if (zona.field(QStringLiteral("TIPOVENTILAZIONE")).asString() == QLatin1String("1")
        && zona.field(QStringLiteral("VENTILAZIONEPERVANO")).asBool()) {
        // The rooms are read through a cursor opened here, so the caller's zone row is not moved.
        db::Table vani(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
        vani.setFilter(QStringLiteral("TIPO = 2 AND PADRE = %1").arg(chiave));
        vani.setFiltered(true);
        vani.open();
        double somma = 0;
        for (vani.first(); !vani.eof(); vani.next())
            somma += PortataNaturale(vani, dati, QString(), Campo(vani, QStringLiteral("SUPERFICIENETTA")),
                                     Campo(vani, QStringLiteral("VOLUMENETTO")), residenziale);
        return somma * 3600;
    }
    double ar = 0;
    const double vr = CalcolaSuperficieVolumeVani(chiave, cartellaLavoro, ar);
    return PortataNaturale(zona, dati, QString(), ar, vr, residenziale) * 3600;
}
