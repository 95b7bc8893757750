/*
 * Finds a protocol's criteria by their result field, builds the rows and sections that the
 * descriptions are made of, and recalculates one criterion on its record. The builders turn plain
 * literals into Qt strings. The recalculation runs the criterion's own function and touches the
 * field only when the outcome differs from what is stored.
 */
#include "analysis/protocols/protocollo.h"

#include "platform/db/table.h"

#include <stdexcept>

QString RigaProtocollo::DescrizioneFinestra() const
{
    if (!descrizioneFinestra.isEmpty())
        return descrizioneFinestra;
    // A printed text that already ends with a colon, such as "... tra Qg,el e Qel:", does not get
    // a second one.
    return descrizione.endsWith(u':') ? descrizione : descrizione + u':';
}

const CriterioProtocollo &Protocollo::Criterio(const QString &campo) const
{
    for (const CriterioProtocollo &c : criteri)
        if (c.campo == campo)
            return c;
    // ECriterio is the same search for a name that may not be a criterion.
    throw std::invalid_argument("criterio sconosciuto: " + campo.toStdString());
}

bool Protocollo::ECriterio(const QString &campo) const
{
    for (const CriterioProtocollo &c : criteri)
        if (c.campo == campo)
            return true;
    return false;
}

RigaProtocollo RigaCampo(const char *simbolo, const char *descrizione, const char *campo, const char *unita,
                         bool evidenziata)
{
    RigaProtocollo r;
    r.simbolo = QString::fromUtf8(simbolo);
    r.descrizione = QString::fromUtf8(descrizione);
    r.campo = QLatin1String(campo);
    r.unita = QString::fromUtf8(unita);
    r.evidenziata = evidenziata;
    return r;
}

SezioneProtocollo SezioneCriterio(const char *numero, const char *titolo, std::vector<RigaProtocollo> righe)
{
    return {QStringLiteral("Criterio ") + QLatin1String(numero), QString::fromUtf8(titolo), std::move(righe)};
}

QStringList ElencoCampi(std::initializer_list<const char *> campi)
{
    QStringList l;
    for (const char *c : campi)
        l << QLatin1String(c);
    return l;
}

QString UnitaProtocollo(const QString &unita, const QString &uMis)
{
    // The copy is needed because replace works in place: "kWh/{u}" with "m²" gives "kWh/m²", and a
    // unit without the mark comes back unchanged.
    return QString(unita).replace(QLatin1String("{u}"), uMis);
}

void RicalcolaCriterio(db::Table &record, const CriterioProtocollo &criterio)
{
    db::Field f = record.field(criterio.campo);
    // a criterion without its data is not assessed: an earlier value would stand for data
    // that are no longer there
    const std::optional<double> nuovo = criterio.calcola(record);
    if (!nuovo) {
        if (!f.isNull())
            f.clear();
    } else if (f.isNull() || *nuovo != f.asDouble()) {
        f.setDouble(*nuovo);
    }
}
