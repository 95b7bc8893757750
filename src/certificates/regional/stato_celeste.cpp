/*
 * Prepares the shared state of one export run and gives the section writers two ways to add a text
 * element. The plain one appends the element even for an empty text; the required one records an
 * error line instead, so the run can go on and collect further gaps.
 */
#include "certificates/regional/stato_celeste.h"

#include "certificates/regional/valori_celeste.h"
#include "project/pratica.h"

// Members are initialised in the order the class declares them: `pratica` must come before
// `progetto`, which opens the folder it names.
StatoCeleste::StatoCeleste(ContestoLiguria &contesto)
    : liguria(contesto), pratica(contesto.fPraticaForm), progetto(db::Database::openFolder(pratica.cArchivioPath))
{
    db::Table edificio(progetto, QStringLiteral("EDIFICIO"));
    edificio.open();
    if (!edificio.locate(QStringLiteral("TIPO"), 10))
        edificio.first();
    // An empty table leaves the flag false without reading a field.
    flagImpianto = !edificio.isEmpty() && edificio.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger() != 1;
}

db::Field StatoCeleste::CampoDati(const char *nome) { return pratica.DBISAMTableDATI.field(QLatin1String(nome)); }

QString IdUnitaImmobiliareCeleste() { return QStringLiteral("998"); }

xml::Element AggiungiTestoCeleste(xml::Element padre, const QString &nome, const QString &testo)
{
    xml::Element e = padre.appendChild(nome);
    ImpostaTestoNodoCeleste(e, testo);
    return e;
}

void AggiungiRichiestoCeleste(StatoCeleste &stato, xml::Element padre, const QString &nome, const QString &testo,
                              const QString &errore)
{
    if (testo.isEmpty())
        stato.errori.append(errore);
    else
        AggiungiTestoCeleste(padre, nome, testo);
}
