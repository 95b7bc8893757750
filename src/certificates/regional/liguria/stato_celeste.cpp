/*
 * Sets up the state shared by one export run and hands out the numbers by which its sections refer
 * to one another. A key or a material keeps the position it got when first asked for, so during a
 * run these lists may grow but must not be sorted or shortened, or numbers already written would
 * point elsewhere.
 */
#include "certificates/regional/liguria/stato_celeste.h"

#include "certificates/regional/liguria/valori_celeste.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <algorithm>

// Members are initialised in the order of their declaration, so `progetto`, which needs the path
// held by `pratica`, must stay declared after it.
StatoCeleste::StatoCeleste(ContestoLiguria &contesto)
    : liguria(contesto), pratica(contesto.fPraticaForm), progetto(db::Database::openFolder(pratica.cArchivioPath))
{
    db::Table edificio(progetto, QStringLiteral("EDIFICIO"));
    edificio.open();
    if (!edificio.locate(QStringLiteral("TIPO"), 10))
        edificio.first();
    // An empty table has no row to read, so the flag is then false.
    flagImpianto = !edificio.isEmpty() && edificio.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger() != 1;
}

db::Field StatoCeleste::CampoDati(const char *nome) { return pratica.DBISAMTableDATI.field(QLatin1String(nome)); }

int StatoCeleste::PosizioneChiave(const QString &chiave)
{
    qsizetype i = chiaviStrutture.indexOf(chiave);
    if (i < 0) {
        chiaviStrutture.append(chiave);
        i = chiaviStrutture.size() - 1;
    }
    return int(i) + 1;
}

int StatoCeleste::PosizioneMateriale(const QString &codice, qint64 spessore)
{
    // With "MAT1" laid at 80 and 120 there are two entries; with "MUR1" at the same thicknesses
    // the 0 makes them one.
    const MaterialeScritto m{codice, codice.startsWith(QLatin1String("MAT")) ? spessore : 0};
    auto i = std::find(materiali.begin(), materiali.end(), m);
    if (i == materiali.end())
        i = materiali.insert(materiali.end(), m);
    return int(i - materiali.begin()) + 1;
}

int StatoCeleste::PosizioneEsposizione(const QString &nome) const
{
    for (size_t i = 0; i < esposizioni.size(); ++i)
        if (esposizioni[i].nome == nome)
            return int(i) + 1;
    return 0;
}

QStringList StatoCeleste::Passi() const
{
    return flagElementiNonRiscaldati ? QStringList{QString(), QStringLiteral("NON_RISC")} : QStringList{QString()};
}

db::DatabasePtr StatoCeleste::Archivi() const
{
    return db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015));
}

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
    // An empty text does not stop the export: the run goes on and collects further error lines.
    if (testo.isEmpty())
        stato.errori.append(errore);
    else
        AggiungiTestoCeleste(padre, nome, testo);
}
