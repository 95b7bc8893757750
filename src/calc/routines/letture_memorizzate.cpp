/*
 * Keeps the results of repeated table searches in hash maps, so that a long run does each search
 * once. The free functions at the end choose between the memory and a direct read, depending on
 * whether an object was passed.
 */
#include "calc/routines/letture_memorizzate.h"

#include "calc/routines/leggi_coefficiente_orientamento.h"
#include "calc/routines/temperature_confine.h"

std::optional<double> LettureMemorizzate::temperaturaZonaDelVano(db::Table &edificio, qint64 idVano)
{
    // An empty result is stored too, so a room without a temperature is not searched again. A hit
    // does not touch the cursor of EDIFICIO.
    if (const auto trovata = temperature_.constFind(idVano); trovata != temperature_.constEnd())
        return *trovata;
    return *temperature_.insert(idVano, TemperaturaZonaDelVano(edificio, idVano));
}

double LettureMemorizzate::coefficienteOrientamento(const QString &orientamento, db::Table *tabella)
{
    if (const auto trovato = coefficienti_.constFind(orientamento); trovato != coefficienti_.constEnd())
        return *trovato;
    return *coefficienti_.insert(orientamento, LeggiCoefficienteOrientamento(orientamento, tabella));
}

bool LettureMemorizzate::vaiAlCodice(db::Table &tabella, const QString &codice)
{
    QHash<QString, db::Bookmark> &righe = righe_[&tabella];
    // An empty bookmark records that the code is absent and answers false without moving the
    // cursor. A bookmark that can no longer be reached falls through to a new search, which
    // replaces it.
    if (const auto trovata = righe.constFind(codice); trovata != righe.constEnd())
        if (!*trovata || tabella.gotoBookmark(*trovata))
            return bool(*trovata);
    const bool trovata = tabella.locate(QStringLiteral("CODICE"), codice);
    righe.insert(codice, trovata ? tabella.bookmark() : db::Bookmark{});
    return trovata;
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
