// The operations behind the buttons of the diagnosis's general and zone pages.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "common/messages.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

namespace {

// What a zone's real use is made of, copied whole from another zone.
constexpr const char *kDatiZona[] = {
    "TEMPERATURAINTERNA_DGN", "TEMPERATURAINTERNA_RFC_DGN", "APPORTIINTERNI_DGN",   "MINIMOARIAQOP_DGN",
    "MINIMOARIAAFFOLLAMENTO_DGN", "VENTILAZIONEQOS_DGN",    "VENTILAZIONEFVET_DGN", "TASSORICAMBIOARIA_DGN",
    "NUMEROBAGNI_DGN",        "ACSTEMPERATURACALDA_DGN",    "APPORTI_PRATICA",      "VENTILAZIONE_PRATICA",
    "ACS_PRATICA"};

} // namespace

// False means that the user declined and nothing was written.
bool DiagnosiPratica::RipristinaDatiClimatici()
{
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Ripristinare i valori dei dati climatici da UNI 10349?"),
                                 QStringLiteral("CANCEL")))
        return false;
    db::Table &d = DBISAMTableDATI_DGN;
    db::Table &dati = pratica.DBISAMTableDATI;
    const QStringList &campi = CampiClimatici();  // by series, the twelve months of each
    // The months are the outer loop, and each month is posted once with its value of every series.
    for (int mese = 0; mese < 12; ++mese) {
        d.edit();
        for (int serie = 0; serie < int(campi.size()) / 12; ++serie) {
            // The list holds twelve names for each series: March, month 2, of the third series,
            // series 2, is at 2 * 12 + 2 = 26.
            const QString &campo = campi[serie * 12 + mese];
            d.field(campo).setValue(dati.field(campo).value());
        }
        d.post();
    }
    return true;
}

// Stores the days of use, not those of exclusion: 15 excluded days give 350.
void DiagnosiPratica::ImpostaGiorniUtilizzoAcs(int giorniEsclusione)
{
    db::Table &d = DBISAMTableDATI_DGN;
    const QString campo = QStringLiteral("GGUTILIZZOACS");
    // Null is tested apart, so a field never filled in is written whatever the number. An equal
    // value causes no post.
    if (!d.field(campo).isNull() && d.field(campo).asInteger() == 365 - giorniEsclusione)
        return;
    d.edit();
    d.field(campo).setInteger(365 - giorniEsclusione);
    d.post();
}

void DiagnosiPratica::ImpostaTemperaturaZona(const QString &servizio, double media)
{
    db::Table &z = DBISAMTableEDIFICIO_DGN;
    // Written as a negation so that a mean that is not a number is refused along with zero and
    // negative ones.
    if (!(media > 0) || !z.active() || z.isEmpty())
        return;
    z.edit();
    // Any service code other than RFC goes to the heating temperature.
    z.field(servizio == QLatin1String("RFC") ? QStringLiteral("TEMPERATURAINTERNA_RFC_DGN")
                                              : QStringLiteral("TEMPERATURAINTERNA_DGN"))
        .setDouble(media);
    z.post();
}

// Copies the use data and the hourly profiles of the zone with the given id onto the zone the
// cursor is on. A negative id or an empty table ends it before the guard below exists, so no
// recalculation is asked for.
void DiagnosiPratica::CopiaDatiZona(qint64 sorgente)
{
    db::Table &z = DBISAMTableEDIFICIO_DGN;
    if (sorgente < 0 || !z.active() || z.isEmpty())
        return;
    // Declared before the handlers are detached, so that every later return attaches them again,
    // the one for a source zone not found included. The request for recalculation is set before
    // ZonaSpostata is called, so the callback already sees it.
    struct Riattacca {
        DiagnosiPratica &d;
        ~Riattacca()
        {
            db::restoreOnExit([&] {
                d.AgganciaGestoriZona(true);
                d.RicalcoloRichiesto = true;
                if (d.ZonaSpostata)
                    d.ZonaSpostata();
            });
        }
    } riattacca{*this};
    AgganciaGestoriZona(false);
    const qint64 zona = z.field(QStringLiteral("IDUNICO")).asInteger();
    // The source is read through a second cursor on the same table, and the zone being written
    // stays the current one.
    db::Table altra(z.database(), z.tableName());
    altra.open();
    if (!altra.locate(QStringLiteral("IDUNICO"), sorgente))
        return;
    z.edit();
    for (const char *c : kDatiZona)
        z.field(QLatin1String(c)).setValue(altra.field(QLatin1String(c)).value());
    z.post();

    // One cursor is limited to the source's profile and the other to the destination's, so reading
    // and writing do not disturb each other.
    db::Table profili(z.database(), QStringLiteral("TORARIE_DGN")), destinazione(z.database(), QStringLiteral("TORARIE_DGN"));
    profili.open();
    destinazione.open();
    for (const char *s : {"RSC", "RFC"}) {
        const QString servizio = QLatin1String(s);
        profili.setRange({sorgente, servizio}, {sorgente, servizio});
        if (profili.isEmpty())
            continue;  // the zone keeps its own profile of that service
        destinazione.setRange({zona, servizio}, {zona, servizio});
        // An existing profile is overwritten, and a new row with its two keys is added only if
        // there is none, so the copy does not create a second row for a zone and service.
        if (destinazione.isEmpty()) {
            destinazione.append();
            destinazione.field(QStringLiteral("IDZONA")).setInteger(zona);
            destinazione.field(QStringLiteral("SERVIZIO")).setString(servizio);
        } else {
            destinazione.edit();
        }
        // The hour fields are numbered from 1, ORE1 to ORE24.
        for (int ora = 1; ora <= 24; ++ora) {
            const QString campo = QStringLiteral("ORE%1").arg(ora);
            destinazione.field(campo).setValue(profili.field(campo).value());
        }
        destinazione.post();
        pratica.SegnaPraticaModificata();
    }
}
