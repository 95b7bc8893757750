/*
 * Reads project values on first request and returns the stored copy afterwards. The free functions
 * at the end take an optional store: with a null pointer they read the tables directly, otherwise
 * they go through its methods. Nothing stored is dropped or refreshed on a schedule, so a store
 * must not outlive the data it was filled from.
 */
#include "calc/routines/base/letture_memorizzate.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/routines/climate/leggi_coefficiente_orientamento.h"
#include "common/months.h"

namespace {

int LeggiRegime(db::Table &dati)
{
    QString regione;
    return DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
}

// Index 0 reads GLASER_TEMPEXT_GEN and index 11 GLASER_TEMPEXT_DIC.
ValoriMensili LeggiTemperatureEsterne(db::Table &dati)
{
    ValoriMensili t;
    for (size_t m = 0; m < 12; ++m)
        t[m] = dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[m])).asDouble();
    return t;
}

} // namespace

std::optional<double> LettureMemorizzate::temperaturaZonaDelVano(db::Table &edificio, qint64 idVano)
{
    // An empty optional is stored too, so a room without a temperature is not looked up again.
    if (const auto trovata = temperature_.constFind(idVano); trovata != temperature_.constEnd())
        return *trovata;
    return *temperature_.insert(idVano, TemperaturaZonaDelVano(edificio, idVano));
}

// The key is the text alone: once it is stored, `tabella` is ignored.
double LettureMemorizzate::coefficienteOrientamento(const QString &orientamento, db::Table *tabella)
{
    if (const auto trovato = coefficienti_.constFind(orientamento); trovato != coefficienti_.constEnd())
        return *trovato;
    return *coefficienti_.insert(orientamento, LeggiCoefficienteOrientamento(orientamento, tabella));
}

// On success the cursor of `tabella` is left on the row.
bool LettureMemorizzate::vaiAlCodice(db::Table &tabella, const QString &codice)
{
    QHash<QString, db::Bookmark> &righe = righe_[&tabella];
    // A remembered miss returns false without moving the cursor. A bookmark that no longer leads
    // to its row falls through to a new search, which overwrites the entry.
    if (const auto trovata = righe.constFind(codice); trovata != righe.constEnd())
        if (!*trovata || tabella.gotoBookmark(*trovata))
            return bool(*trovata);
    const bool trovata = tabella.locate(QStringLiteral("CODICE"), codice);
    righe.insert(codice, trovata ? tabella.bookmark() : db::Bookmark{});
    return trovata;
}

int LettureMemorizzate::regimeLegislativo(db::Table &dati)
{
    if (!regime_)
        regime_ = LeggiRegime(dati);
    return *regime_;
}

// The reference points into this object and is valid only while it lives.
const ValoriMensili &LettureMemorizzate::temperatureEsterne(db::Table &dati)
{
    if (!temperatureEsterne_)
        temperatureEsterne_ = LeggiTemperatureEsterne(dati);
    return *temperatureEsterne_;
}

int RegimeLegislativo(LettureMemorizzate *letture, db::Table &dati)
{
    return letture ? letture->regimeLegislativo(dati) : LeggiRegime(dati);
}

ValoriMensili TemperatureEsterneMensili(LettureMemorizzate *letture, db::Table &dati)
{
    return letture ? letture->temperatureEsterne(dati) : LeggiTemperatureEsterne(dati);
}

std::optional<double> TemperaturaZonaDelVano(LettureMemorizzate *letture, db::Table &edificio, qint64 idVano)
{
    return letture ? letture->temperaturaZonaDelVano(edificio, idVano) : TemperaturaZonaDelVano(edificio, idVano);
}

double CoefficienteOrientamento(LettureMemorizzate *letture, const QString &orientamento, db::Table *tabella)
{
    return letture ? letture->coefficienteOrientamento(orientamento, tabella)
                   : LeggiCoefficienteOrientamento(orientamento, tabella);
}
