/*
 * Selects the pipe runs of one distribution network and works out which details of a run apply.
 * Opening a network builds its filter text from the zone, plant and generator keys, then a range
 * on TIPO splits hot water from heating. A new run is posted with the same TIPO and keys, so it
 * belongs to the set that the filter describes. The location code then decides much of what a run
 * shows and which zones can be picked for it.
 */
#include "archives/envelope/distribution/tubazioni_distribuzione.h"

#include "calc/engine/plants/servizi_impianto.h"
#include "platform/db/database.h"

#include <QStringList>

const std::vector<UbicazioneTubo> &UbicazioniTubazione()
{
    // Built on the first call and kept, so the returned reference stays valid until the program
    // ends.
    static const std::vector<UbicazioneTubo> voci = {
        {"1", "In centrale termica", "In centrale termica"},
        {"2", "Corrente in ambienti climatizzati", "Interna a locali riscaldati"},
        {"6", "Incassata in struttura isolata delimitante l'involucro, all'INTERNO dello strato di isolamento", nullptr},
        {"7",
         "Incassata in struttura isolata delimitante l'involucro verso l'esterno, all'ESTERNO dello strato di isolamento",
         nullptr},
        {"11",
         "Incassata in struttura isolata delimitante l'involucro verso zona non riscaldata, all'ESTERNO dello strato di "
         "isolamento",
         nullptr},
        {"8", "Incassata in struttura non isolata delimitante l'involucro verso l'esterno", nullptr},
        {"12", "Incassata in struttura non isolata delimitante l'involucro verso zona non riscaldata", nullptr},
        {"9", "Incassata in struttura interna all'involucro", nullptr},
        {"3", "Corrente in ambiente non climatizzato adiacente ad ambieni climatizzati", "Interna a locali non riscaldati"},
        {"10", "Corrente in ambiente non climatizzato", nullptr},
        {"4", "Interrata", "Interrata"},
        {"5", "Corrente all'esterno", "Esterna"},
    };
    return voci;
}

QString FiltroTubazioni(qint64 zona, qint64 generatore, qint64 impianto)
{
    // Only whole numbers go into the text, and the filter binds them as values.
    QString filtro;
    // Without a zone the plant is ignored. Zone 5, plant 2 and no generator give IDZONA = 5 AND
    // (IDIMPIANTO = 2 OR IDIMPIANTO = -1) AND IDGENERATORE = -1.
    if (zona < 0)
        filtro = QStringLiteral("IDZONA = -1");
    else {
        filtro = QStringLiteral("IDZONA = %1").arg(zona);
        if (impianto >= 0)
            filtro += QStringLiteral(" AND (IDIMPIANTO = %1 OR IDIMPIANTO = -1)").arg(impianto);
    }
    return filtro + QStringLiteral(" AND IDGENERATORE = %1").arg(generatore < 0 ? qint64(-1) : generatore);
}

void ApriTubazioniRete(db::Table &t, const QString &cartella, bool acs, qint64 zona, qint64 generatore, qint64 impianto)
{
    if (t.active())
        t.close();
    t.setDatabase(db::Database::openFolder(cartella));
    t.setTableName(QStringLiteral("TUBAZIONI"));
    t.setIndexName(QString());
    t.setFilter(FiltroTubazioni(zona, generatore, impianto));
    t.setFiltered(true);
    t.open();
    // The check runs before the range on TIPO is set, so it counts runs of both types. The wider
    // filter also drops the generator condition, so runs of the zone tied to a generator show too.
    if (t.isEmpty() && zona >= 0 && impianto >= 0 && generatore < 0)
        t.setFilter(QStringLiteral("IDZONA = %1").arg(zona));
    const int tipo = acs ? 2 : 1;
    t.setRange({tipo}, {tipo});
    t.first();
}

void InserisciNuovaTubazione(db::Table &t, bool acs, qint64 zona, qint64 generatore, qint64 impianto)
{
    t.insert();
    const auto intero = [&t](const char *campo, qint64 v) { t.field(QLatin1String(campo)).setInteger(v); };
    const auto numero = [&t](const char *campo, double v) { t.field(QLatin1String(campo)).setDouble(v); };
    const auto testo = [&t](const char *campo, const char *v) { t.field(QLatin1String(campo)).setString(QLatin1String(v)); };
    intero("TIPO", acs ? 2 : 1);
    testo("DESCRIZIONE", "Nuova tubazione");
    testo("UBICAZIONE", "1");
    numero("LUNGHEZZA", 1);
    testo("TIPOTEMPERATURA", "1");
    intero("TEMPERATURA", acs ? 48 : 52);
    // The keys are stored as given, while the filter looks for exactly -1, so "none" has to arrive
    // here as -1 and not as another negative number.
    intero("IDZONA", zona);
    intero("IDGENERATORE", generatore);
    intero("IDIMPIANTO", impianto);
    numero("TRASMITTANZA", 0.1);
    testo("FATTOREBTRX", "1");
    for (int i = 1; i <= 4; ++i) {
        // The bytes behind qPrintable live until the end of the full expression, which covers the
        // call that uses them as a field name.
        numero(qPrintable(QStringLiteral("UISOLANTE%1").arg(i)), 0);
        numero(qPrintable(QStringLiteral("SPESSORE%1").arg(i)), 0);
    }
    for (const char *campo : {"DIAMETROESTERNO", "DISTANZATUBAZIONI", "SPESSOREMURO", "TRASMITTANZAMURO"})
        numero(campo, 0);
    testo("COLLOCAZIONETUBO", "1");
    t.field(QStringLiteral("TERMINALICOLLEGATIDIRETTAMENTE")).setBool(true);
    t.post();
}

StatoDettaglioTubazione StatoTubazione(const QString &ubicazione, bool terminaliCollegati, bool perditaRecuperabile,
                                       bool acs, bool reteUtenza)
{
    StatoDettaglioTubazione s;
    QString classe;
    // The class comes back through the second argument; class A is the one without a depth.
    ClassificaUbicazioneTubazione(ubicazione, classe);
    const QString u = ubicazione.trimmed();
    s.calcolaTemperatura = !terminaliCollegati;
    s.profondita = classe != QLatin1String("A");
    s.zonaUbicazione = !QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5")}.contains(u);
    s.perditaRecuperabile = QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("7"),
                                        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("11"),
                                        QStringLiteral("12")}
                                .contains(u);
    // Follows the flag passed in, whatever the location, so it can be true where the box itself
    // does not apply.
    s.datiRecupero = perditaRecuperabile;
    s.diametro = acs && reteUtenza;
    s.etichettaTrasmittanza = s.diametro ? QStringLiteral(" Diametro (mm): ") : QStringLiteral(" Trasmittanza (W/mK): ");
    return s;
}

int TipoZoneUbicazione(const QString &ubicazione)
{
    const QString u = ubicazione.trimmed();
    if (u == QLatin1String("2"))
        return 1;
    if (u == QLatin1String("3") || u == QLatin1String("10"))
        return 2;
    return 0;
}
