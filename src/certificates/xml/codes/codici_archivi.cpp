/*
 * Derives codes and descriptions for windows, thermal bridges, generators and wall layers from
 * database rows. The functions read the caller's current row in place and never move that cursor;
 * rows of other tables, or the parent row of the same table, come through LeggiRiga, which opens a
 * separate cursor. An empty map from it means that no row was found, and each caller turns that
 * into its own default.
 */
#include "certificates/xml/codes/codici_archivi.h"

#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/writing/parole_chiave.h"

#include <QVariantMap>

namespace {

// The values of the named fields of the row whose `campo` equals `valore`, read through a
// cursor of its own; empty when no row matches.
QVariantMap LeggiRiga(const db::DatabasePtr &database, const QString &tabella, const QString &campo,
                      const QVariant &valore, std::initializer_list<const char *> campi)
{
    db::Table t(database, tabella);
    t.open();
    QVariantMap riga;
    // A found row always puts every requested name in the map, even when a value is null, so
    // callers can take an empty map as a missing row.
    if (t.locate(campo, valore))
        for (const char *nome : campi)
            riga.insert(QLatin1String(nome), t.field(QLatin1String(nome)).value());
    return riga;
}

qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }

} // namespace

QString CodiceUbicazioneGeneratore(db::Table &generatore)
{
    return CodiceUbicazioneGeneratore(generatore.field(QStringLiteral("TIPOGENERATORE")).asString(),
                                      Intero(generatore, "B2_UBICAZIONE"), Intero(generatore, "TR_UBICAZIONE_SS"));
}

QString CodiceTipoVetro(const db::DatabasePtr &archivi, db::Table &infisso)
{
    // Here the glazing comes from the standard's table; for other values of the field the free
    // text of the glass decides.
    if (Intero(infisso, "TIPOCALCOLOVETRO") == 2) {
        const QVariantMap vetro = LeggiRiga(archivi, QStringLiteral("PROSPETTOC1UG"), QStringLiteral("IDUNICO"),
                                            Intero(infisso, "PROSPETTOC1ID"), {"TIPO", "EMISSIVITA"});
        if (vetro.isEmpty())
            return QStringLiteral("1");
        if (vetro.value(QStringLiteral("TIPO")).toLongLong() == 1)
            return QStringLiteral("0");
        return vetro.value(QStringLiteral("EMISSIVITA")).toLongLong() > 1 ? QStringLiteral("2") : QStringLiteral("1");
    }
    const QString tipo = infisso.field(QStringLiteral("TIPOVETRO")).asString();
    const bool pellicola = Contiene(tipo, {"pellicola"});
    QString codice = QStringLiteral("0");
    if (Contiene(tipo, {"doppio"}))
        codice = pellicola ? QStringLiteral("2") : QStringLiteral("1");
    // Tested after "doppio", so a text naming both counts as triple. "doppio con pellicola" gives
    // "2", "triplo" gives "3", and a film on a glass with neither word still gives "0".
    if (Contiene(tipo, {"triplo"}))
        codice = pellicola ? QStringLiteral("4") : QStringLiteral("3");
    return codice;
}

namespace {

// The PROSPETTOC2 row of the window's frame, empty when there is none.
QVariantMap TelaioProspetto(const db::DatabasePtr &archivi, db::Table &infisso)
{
    return LeggiRiga(archivi, QStringLiteral("PROSPETTOC2"), QStringLiteral("IDUNICO"), Intero(infisso, "PROSPETTOC2ID"),
                     {"ORDINE", "DESCRIZIONE"});
}

} // namespace

QString DescrizioneTelaio(const db::DatabasePtr &archivi, db::Table &infisso)
{
    // The calculation type is examined in the same order as in CodiceTipoTelaio, because name and
    // code describe the same frame; a change to one usually concerns the other.
    const qint64 calcolo = Intero(infisso, "TIPOCALCOLOTELAIO");
    if (calcolo == 3)
        return QStringLiteral("Altro");
    if (calcolo == 2) {
        const QVariantMap telaio = TelaioProspetto(archivi, infisso);
        return telaio.isEmpty() ? QStringLiteral("Altro") : telaio.value(QStringLiteral("DESCRIZIONE")).toString();
    }
    // Material 5 has no case of its own and takes the name of the default.
    switch (Intero(infisso, "MATERIALETELAIO")) {
    case 1:
    case 2: return QStringLiteral("Legno");
    case 3:
    case 4: return QStringLiteral("Metallo");
    case 6:
    case 7: return QStringLiteral("PVC");
    default: return QStringLiteral("Poliuretano");
    }
}

QString CodiceTipoTelaio(const db::DatabasePtr &archivi, db::Table &infisso)
{
    const qint64 calcolo = Intero(infisso, "TIPOCALCOLOTELAIO");
    if (calcolo == 3)
        return QStringLiteral("4");
    if (calcolo == 2) {
        // A missing row yields an invalid value, which converts to 0; that lies outside all the
        // ranges below and so ends as "4".
        const qint64 ordine = TelaioProspetto(archivi, infisso).value(QStringLiteral("ORDINE")).toLongLong();
        if (ordine >= 1 && ordine <= 5)
            return QStringLiteral("0");
        if (ordine >= 6 && ordine <= 13)
            return QStringLiteral("1");
        if (ordine == 14)
            return QStringLiteral("2");
        if (ordine >= 15 && ordine <= 19)
            return QStringLiteral("3");
        return QStringLiteral("4");
    }
    // Materials 3 and 4 share the name "Metallo" but have separate codes, "3" and "2".
    switch (Intero(infisso, "MATERIALETELAIO")) {
    case 1:
    case 2: return QStringLiteral("1");
    case 3: return QStringLiteral("3");
    case 4: return QStringLiteral("2");
    case 5:
    case 6:
    case 7: return QStringLiteral("0");
    default: return QStringLiteral("4");
    }
}

QString CodiceCategoriaPonteTermico(db::Table &pontiTermici)
{
    // The codes skip "5": no group word leads to it.
    static constexpr ParolaCodice categorie[] = {
        {"TETTO", "0"},          {"BALCONE", "1"},  {"ANGOLI", "2"},     {"SOLAIO", "3"},
        {"PARETE INTERNA", "4"}, {"PILASTRO", "6"}, {"SERRAMENTO", "7"},
    };
    // The bridge's PADRE is the IDUNICO of its group, a row of the same table. A missing group
    // leaves an empty text, which falls through to "8".
    const QVariantMap gruppo = LeggiRiga(pontiTermici.database(), pontiTermici.tableName(), QStringLiteral("IDUNICO"),
                                         Intero(pontiTermici, "PADRE"), {"DESCRIZIONEBREVE"});
    return CodicePrimaParola(gruppo.value(QStringLiteral("DESCRIZIONEBREVE")).toString(), categorie, "8");
}

DescrizioneStratoXML DescrizioneStrato(const db::DatabasePtr &progetto, const QString &codice, int spessoreMm)
{
    // The comparison respects letter case, so a code beginning "mat" is looked up in SOLAI.
    const QString prefisso = codice.left(3);
    const bool materiale = prefisso == QLatin1String("MAT");
    const QString tabella = materiale                           ? QStringLiteral("MATERIALI")
                            : prefisso == QLatin1String("MUR") ? QStringLiteral("MURATURE")
                                                                : QStringLiteral("SOLAI");
    // RESISTENZAVAPORE is requested from MATERIALI only, as only materials have flags to derive.
    const QVariantMap riga = materiale ? LeggiRiga(progetto, tabella, QStringLiteral("CODICE"), codice,
                                                   {"DESCRIZIONEBREVE", "DESCRIZIONEESTESA", "RESISTENZAVAPORE"})
                                       : LeggiRiga(progetto, tabella, QStringLiteral("CODICE"), codice,
                                                   {"DESCRIZIONEBREVE", "DESCRIZIONEESTESA"});
    DescrizioneStratoXML strato;
    if (riga.isEmpty())
        return strato;
    // The extended text when there is one, so that an item never loses the text it has.
    strato.descrizione = riga.value(QStringLiteral("DESCRIZIONEESTESA")).toString();
    // Trimming serves the test only; the text that is kept retains its blanks.
    if (strato.descrizione.trimmed().isEmpty())
        strato.descrizione = riga.value(QStringLiteral("DESCRIZIONEBREVE")).toString();
    if (materiale) {
        // Searches the description chosen above, so it has to come after the choice between
        // extended and short text.
        strato.stratoAria = strato.descrizione.contains(QLatin1String("Strato di aria"));
        // Resistance factor times thickness in metres: 200 at 100 mm gives exactly 20 m and is no
        // barrier, 50000 at 1 mm gives 50 m and is one.
        strato.barrieraVapore = riga.value(QStringLiteral("RESISTENZAVAPORE")).toDouble() * spessoreMm / 1000.0 > 20;
    }
    return strato;
}
