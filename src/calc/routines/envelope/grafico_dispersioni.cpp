/*
 * Builds the heat-loss chart in two stages: the project's elements and rooms are first flattened
 * into a memory table, then its rows are summed into columns. CreaTabellaGraficoDispersioni must
 * run before ColonneGraficoDispersioni, because the second reads nothing but that table and finds
 * it by name. Each row carries both chart levels, the category and the subcategory, so either view
 * is a plain sum over the same rows. The item keys offered by VociGraficoDispersioni are the ones
 * the first stage takes to narrow its queries.
 */
#include "calc/routines/envelope/grafico_dispersioni.h"

#include "common/numbers.h"
#include "common/table_routines.h"
#include "common/tree_walks.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

#include <QMap>

namespace {

using db::FieldDef;
using db::FieldType;

// Wide enough for "STP." and a room's name, which the element's structure code is not.
const std::vector<FieldDef> kCampiGrafico = {
    {QStringLiteral("IDVANO"), FieldType::Integer, 0, {}},
    {QStringLiteral("IDUNICO"), FieldType::Integer, 0, {}},
    {QStringLiteral("CODICESTRUTTURA"), FieldType::String, 60, {}},
    {QStringLiteral("DISPERSIONE_PER_K"), FieldType::BCD, 2, {}},
    {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}},
    {QStringLiteral("TIPO"), FieldType::Integer, 0, {}},
    {QStringLiteral("PARETEINTERNA"), FieldType::Boolean, 0, {}},
    {QStringLiteral("TIPOSOLAIO"), FieldType::String, 1, {}},
    {QStringLiteral("CATEGORIA"), FieldType::String, 40, {}},
    {QStringLiteral("SOTTOCATEGORIA"), FieldType::String, 60, {}},
};

// " AND IDVANO IN (?, ...)" (or the key field given) with its values bound, for the keys.
QString CondizioneChiavi(const QString &campo, const QStringList &chiavi)
{
    // An empty list adds no condition at all, which is how item 0 takes in the whole building.
    if (chiavi.isEmpty())
        return {};
    QStringList segnaposto;
    for (int i = 0; i < chiavi.size(); ++i)
        segnaposto << QStringLiteral("?");
    return QStringLiteral(" AND %1 IN (%2)").arg(campo, segnaposto.join(QStringLiteral(", ")));
}

// Fills the placeholders written by CondizioneChiavi, so both must be given the same list.
// Positions count from 1, and a query with other parameters ahead of the keys would pass a higher
// `primo`.
void LegaChiavi(db::Query &q, const QStringList &chiavi, int primo = 1)
{
    for (int i = 0; i < chiavi.size(); ++i)
        q.bind(primo + i, chiavi[i].toLongLong());
}

} // namespace

QString CategoriaDispersione(int tipo, const QString &descrizione, bool interna, const QString &tipoSolaio)
{
    switch (tipo) {
    case 3: {
        // The words are tried in order and the first match wins, before the boundary is looked at:
        // a "Parapetto" on an internal wall is still "Sottofinestre", not "Pareti divisorie".
        // Upper case makes the match independent of how the description was typed.
        const QString d = descrizione.toUpper();
        if (d.contains(QLatin1String("PORT")))
            return QStringLiteral("Porte");
        if (d.contains(QLatin1String("CASSONETT")))
            return QStringLiteral("Cassonetti");
        if (d.contains(QLatin1String("PARAPETT")))
            return QStringLiteral("Sottofinestre");
        return interna ? QStringLiteral("Pareti divisorie") : QStringLiteral("Pareti esterne");
    }
    case 4:
        if (interna)
            return QStringLiteral("Solai divisori");
        // Only the text "1" means a lower floor; an empty or different value falls under "Solai
        // superiori".
        return tipoSolaio == QLatin1String("1") ? QStringLiteral("Solai inferiori") : QStringLiteral("Solai superiori");
    case 5: return interna ? QStringLiteral("Infissi divisori") : QStringLiteral("Infissi esterni");
    case 6: return QStringLiteral("Ponti termici");
    default: return {};
    }
}

QList<VoceGraficoDispersioni> VociGraficoDispersioni(const QString &cartella)
{
    QList<VoceGraficoDispersioni> voci{{0, QStringLiteral("Intero edificio")}};
    db::Table albero(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    albero.open();
    for (albero.first(); !albero.eof(); albero.next()) {
        const qint64 tipo = albero.field(QStringLiteral("TIPO")).asInteger();
        // Only zones (1) and rooms (2) can be charted on their own; other rows of the tree, such
        // as unheated spaces (9), are passed over.
        if (tipo != 1 && tipo != 2)
            continue;
        voci.append({albero.field(QStringLiteral("IDUNICO")).asInteger(),
                     albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString()
                         + (tipo == 1 ? QStringLiteral(" (zona termica)") : QStringLiteral(" (vano)"))});
    }
    return voci;
}

QString TabellaGraficoDispersioni(const Pratica &pratica) { return QStringLiteral("GRAFICO_") + pratica.NomeComponente(); }

QString CreaTabellaGraficoDispersioni(Pratica &pratica, qint64 voce, const QString &nome)
{
    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);
    QStringList chiavi;
    if (voce != 0) {
        db::Table albero(lavoro, QStringLiteral("EDIFICIO"));
        albero.open();
        ElencaDiscendenti(albero, voce, chiavi);
    }
    // The previous table of this name goes first, so a repeated call starts from no rows instead
    // of adding to the old ones.
    CancellaTabellaMemoria(nome);
    db::Database::memory()->createTable(nome, kCampiGrafico);
    db::Table grafico(db::Database::memory(), nome);
    grafico.open();

    // The fixed WHERE must stay in the text even if its test changes, because CondizioneChiavi
    // continues it with " AND".
    db::Query elementi(lavoro, QStringLiteral("SELECT IDVANO, IDUNICO, CODICESTRUTTURA, DISPERSIONE_PER_K, DESCRIZIONE, "
                                              "TIPO, PARETEINTERNA, TIPOSOLAIO FROM ELEMENTI WHERE DISPERSIONE_PER_K > 0")
                                   + CondizioneChiavi(QStringLiteral("IDVANO"), chiavi));
    LegaChiavi(elementi, chiavi);
    for (elementi.open(); !elementi.eof(); elementi.next()) {
        const auto campo = [&elementi](const char *c) { return elementi.field(QLatin1String(c)); };
        grafico.append();
        // These columns have the same name in source and chart, so their values pass over
        // unchanged; the ones that need working out follow.
        for (const char *c : {"IDVANO", "IDUNICO", "CODICESTRUTTURA", "DESCRIZIONE", "TIPO", "PARETEINTERNA", "TIPOSOLAIO"})
            grafico.field(QLatin1String(c)).setValue(campo(c).value());
        // Rounded to the two decimals of the chart field, so the column sums add rounded values:
        // 1.234 is counted as 1.23.
        grafico.field(QStringLiteral("DISPERSIONE_PER_K")).setDouble(ArrotondaDecimali(2, campo("DISPERSIONE_PER_K").asDouble()));
        grafico.field(QStringLiteral("CATEGORIA"))
            .setString(CategoriaDispersione(int(campo("TIPO").asInteger()), campo("DESCRIZIONE").asString(),
                                            campo("PARETEINTERNA").asBool(), campo("TIPOSOLAIO").asString()));
        grafico.field(QStringLiteral("SOTTOCATEGORIA")).setString(campo("CODICESTRUTTURA").asString());
        grafico.post();
    }

    // Ground: the room's design loss over the design difference from 20 °C.
    const double salto = 20 - pratica.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble();
    db::Query vani(lavoro, QStringLiteral("SELECT IDUNICO, DESCRIZIONEBREVE, DISPERSIONETERRENO FROM EDIFICIO WHERE TIPO = 2 "
                                          "AND SUPERFICIEVERSOTERRENO > 0 AND DISPERSIONETERRENO > 0")
                               + CondizioneChiavi(QStringLiteral("IDUNICO"), chiavi) + QStringLiteral(" ORDER BY ORDINE, IDUNICO"));
    LegaChiavi(vani, chiavi);
    bool terreno = false;
    for (vani.open(); !vani.eof(); vani.next()) {
        // The room's name is the key of the second level, so two rooms with the same name end up
        // summed in one column.
        const QString codice = QStringLiteral("STP.") + vani.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        grafico.append();
        grafico.field(QStringLiteral("IDVANO")).setInteger(vani.field(QStringLiteral("IDUNICO")).asInteger());
        grafico.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
        grafico.field(QStringLiteral("SOTTOCATEGORIA")).setString(codice);
        // With -5 °C outside the difference is 25 K, and a ground loss of 500 W becomes 20 W/K. A
        // difference of zero or less writes 0, which avoids the division and keeps the room in the
        // table.
        grafico.field(QStringLiteral("DISPERSIONE_PER_K"))
            .setDouble(salto > 0 ? vani.field(QStringLiteral("DISPERSIONETERRENO")).asDouble() / salto : 0);
        grafico.field(QStringLiteral("CATEGORIA")).setString(kCategoriaTerreno);
        grafico.post();
        terreno = true;
    }
    // The warning depends on a ground row having been written: without one, the outdoor
    // temperature has no effect on the chart.
    if (terreno && !(salto > 0))
        return QStringLiteral("La temperatura esterna di progetto non è inferiore a 20 °C: gli scambi con il terreno "
                              "sono riportati con 0 W/K.");
    return {};
}

QList<ColonnaGrafico> ColonneGraficoDispersioni(const QString &nome, bool perCategoria, const QString &categoria)
{
    QList<ColonnaGrafico> colonne;
    // A chart that has not been built yet gives no columns, since opening the table needs it to
    // exist.
    if (!db::Database::memory()->tableExists(nome))
        return colonne;
    db::Table grafico(db::Database::memory(), nome);
    grafico.open();
    // The map keeps its keys sorted, and that alone gives the columns their alphabetical order.
    QMap<QString, double> somme;
    for (grafico.first(); !grafico.eof(); grafico.next()) {
        // `categoria` narrows only the view by structure; in the view by category it is ignored.
        if (!perCategoria && !categoria.isEmpty() && grafico.field(QStringLiteral("CATEGORIA")).asString() != categoria)
            continue;
        const QString chiave = grafico.field(perCategoria ? QStringLiteral("CATEGORIA") : QStringLiteral("SOTTOCATEGORIA")).asString();
        somme[chiave] += grafico.field(QStringLiteral("DISPERSIONE_PER_K")).asDouble();
    }
    for (auto i = somme.cbegin(); i != somme.cend(); ++i)
        colonne.append({i.key(), i.value()});
    return colonne;
}
