#include "common/physics/condizioni_glaser.h"

#include "common/months.h"
#include "common/numbers.h"
#include "common/physics/elementi_progetto.h"
#include "platform/db/filter.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// A temperature and the twelve monthly temperatures and humidities of one side.
struct Condizioni {
    double temperatura = 0.0;
    std::array<double, 12> temperature{};
    std::array<double, 12> umidita{};
};

QString Mese(int m)
{
    return QLatin1String(MesiAbbreviati[m]);
}

Condizioni LeggiCondizioni(db::Table &t, const QString &temperatura, const QString &prefissoT, const QString &prefissoU)
{
    Condizioni c;
    c.temperatura = t.field(temperatura).asDouble();
    for (int m = 0; m < 12; ++m) {
        c.temperature[m] = t.field(prefissoT + Mese(m)).asDouble();
        c.umidita[m] = t.field(prefissoU + Mese(m)).asDouble();
    }
    return c;
}

// A zone's own conditions: its inside temperature and monthly values.
std::optional<Condizioni> CondizioniZona(db::Table &edificio, qint64 zona)
{
    if (!edificio.locate(QStringLiteral("IDUNICO"), zona))
        return std::nullopt;
    return LeggiCondizioni(edificio, QStringLiteral("TEMPERATURAINTERNA"), QStringLiteral("GLASER_TEMP_"),
                           QStringLiteral("GLASER_UMIDITA_"));
}

// The work table's fields compare on two decimals, as they are stored.
bool Uguale(double a, double b)
{
    return std::abs(ArrotondaDecimali(2, a) - ArrotondaDecimali(2, b)) < 0.001;
}

struct Riga {
    Condizioni interne, esterne;
    bool infisso = false;
    double larghezza = 0.0, altezza = 0.0;
};

bool StesseCondizioni(db::Table &lavoro, const Riga &r)
{
    const auto uguale = [&](const QString &campo, double v) { return Uguale(lavoro.field(campo).asDouble(), v); };
    if (!uguale(QStringLiteral("TEMPERATURAESTERNA"), r.esterne.temperatura)
        || !uguale(QStringLiteral("TEMPERATURAINTERNA"), r.interne.temperatura))
        return false;
    if (r.infisso && (!uguale(QStringLiteral("LARGHEZZAINFISSO"), r.larghezza) || !uguale(QStringLiteral("ALTEZZAINFISSO"), r.altezza)))
        return false;
    for (int m = 0; m < 12; ++m)
        if (!uguale(QStringLiteral("GLASER_TEMP_") + Mese(m), r.interne.temperature[m])
            || !uguale(QStringLiteral("GLASER_UMIDITA_") + Mese(m), r.interne.umidita[m])
            || !uguale(QStringLiteral("GLASER_TEMPEXT_") + Mese(m), r.esterne.temperature[m])
            || !uguale(QStringLiteral("GLASER_UMIDITAEXT_") + Mese(m), r.esterne.umidita[m]))
            return false;
    return true;
}

// Rows of the work table for the structure under the same conditions.
int RigheUguali(db::Table &lavoro, const QString &codice, const Riga &r)
{
    int n = 0;
    for (lavoro.first(); !lavoro.eof(); lavoro.next())
        if (lavoro.field(QStringLiteral("CODICESTRUTTURA")).asString() == codice && StesseCondizioni(lavoro, r))
            ++n;
    return n;
}

} // namespace

void RaccogliCondizioniGlaser(const QString &cartellaLavoro, db::Table &lavoro, const QString &codiceStruttura,
                              const QStringList &codiciSolai, const QStringList &usiSolai)
{
    const db::DatabasePtr cartella = db::Database::open(cartellaLavoro);
    db::Table elementi(cartella, QStringLiteral("ELEMENTI"));
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    db::Table dati(cartella, QStringLiteral("DATI"));
    elementi.setIndexFieldNames(QStringLiteral("IDUNICO"));
    elementi.open();
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    dati.open();
    elementi.setFilter(QStringLiteral("CODICESTRUTTURA = ") + db::filterQuote(codiceStruttura));
    elementi.setFiltered(true);

    const qsizetype solaio = codiciSolai.indexOf(codiceStruttura);
    const QString uso = solaio >= 0 && solaio < usiSolai.size() ? usiSolai[solaio] : QString();
    const bool infisso = codiceStruttura.startsWith(QLatin1String("INF"));

    for (elementi.first(); !elementi.eof(); elementi.next()) {
        Riga r;
        r.infisso = infisso;
        // inside: the zone of the element's room
        if (!edificio.locate(QStringLiteral("IDUNICO"), elementi.field(QStringLiteral("IDVANO")).asInteger()))
            continue;
        const auto interne = CondizioniZona(edificio, edificio.field(QStringLiteral("PADRE")).asInteger());
        if (!interne)
            continue;
        r.interne = *interne;

        // outside: the bounding zone of an internal element, else the site's climate
        const bool pareteInterna = elementi.field(QStringLiteral("PARETEINTERNA")).asBool();
        const QString orientamento = elementi.field(QStringLiteral("ORIENTAMENTO")).asString();
        if (pareteInterna) {
            const auto esterne = CondizioniZona(edificio, elementi.field(QStringLiteral("CONFINE")).asInteger());
            if (!esterne)
                continue;
            r.esterne = *esterne;
        } else if (orientamento != QLatin1String("Parete Interna")) {
            dati.first();
            r.esterne = LeggiCondizioni(dati, QStringLiteral("TEMPERATURA"), QStringLiteral("GLASER_TEMPEXT_"),
                                        QStringLiteral("GLASER_UMIDITAEXT_"));
        } else {
            continue;
        }
        if (infisso) {
            r.larghezza = elementi.field(QStringLiteral("DIMENSIONE")).asDouble();
            r.altezza = elementi.field(QStringLiteral("ALTEZZA")).asDouble();
        }

        const int uguali = RigheUguali(lavoro, codiceStruttura, r);
        const bool secondaRiga = uguali == 1 && uso == QLatin1String("2");
        if (uguali != 0 && !secondaRiga)
            continue;

        const QString tipoSolaio = elementi.field(QStringLiteral("TIPOSOLAIO")).asString();
        lavoro.append();
        const auto scrivi = [&](const QString &campo, const QVariant &v) { lavoro.field(campo).setValue(v); };
        scrivi(QStringLiteral("CODICESTRUTTURA"), codiceStruttura);
        scrivi(QStringLiteral("TEMPERATURAESTERNA"), r.esterne.temperatura);
        scrivi(QStringLiteral("TEMPERATURAINTERNA"), r.interne.temperatura);
        for (int m = 0; m < 12; ++m) {
            scrivi(QStringLiteral("GLASER_TEMP_") + Mese(m), r.interne.temperature[m]);
            scrivi(QStringLiteral("GLASER_UMIDITA_") + Mese(m), r.interne.umidita[m]);
            scrivi(QStringLiteral("GLASER_TEMPEXT_") + Mese(m), r.esterne.temperature[m]);
            scrivi(QStringLiteral("GLASER_UMIDITAEXT_") + Mese(m), r.esterne.umidita[m]);
        }
        scrivi(QStringLiteral("STRUTTURAINTERNA"), pareteInterna || orientamento == QLatin1String("Parete Interna")
                                                       || tipoSolaio == QLatin1String("5"));
        scrivi(QStringLiteral("IDUNICOELEMENTO"), elementi.field(QStringLiteral("IDUNICO")).asInteger());
        scrivi(QStringLiteral("TIPOELEMENTO"), elementi.field(QStringLiteral("TIPO")).asInteger());
        scrivi(QStringLiteral("SOLAIOSUPERIORE"), solaio >= 0 && (secondaRiga || uso == QLatin1String("1")));
        if (infisso) {
            scrivi(QStringLiteral("LARGHEZZAINFISSO"), r.larghezza);
            scrivi(QStringLiteral("ALTEZZAINFISSO"), r.altezza);
        }
        scrivi(QStringLiteral("UTILIZZOELEMENTO"), CategoriaElemento(elementi, &edificio));
        lavoro.post();
    }
}
