/*
 * Reads the fields of the current table row and hands them to the plain-value rules of elementi.h,
 * which take the decisions. Most functions here therefore depend on where the caller left the
 * cursor. Looking up a boundary moves the cursor of the building table, and listing the floors
 * moves that of the element table; neither is put back. The structure description is the
 * exception, as it opens a table of its own.
 */
#include "common/physics/elementi_progetto.h"

#include "common/physics/elementi.h"

#include <memory>

int InclinazioneElemento(db::Table &elemento)
{
    // The int and QString arguments select the overload of elementi.h, so this is no recursion.
    return InclinazioneElemento(int(elemento.field(QStringLiteral("TIPO")).asInteger()),
                                elemento.field(QStringLiteral("TIPOSOLAIO")).asString());
}

int LeggiInclinazione(db::Table &tabella)
{
    return int(tabella.field(QStringLiteral("TILT")).asInteger());
}

int CategoriaElemento(db::Table &elemento, db::Table *edificio)
{
    const bool pareteInterna = elemento.field(QStringLiteral("PARETEINTERNA")).asBool();
    Confine confine = Confine::Mancante;
    if (pareteInterna) {
        // Declared outside the inner block because edificio will point into it: the table must
        // stay open until the fields below are read.
        std::unique_ptr<db::Table> proprio;
        if (!edificio) {
            proprio = std::make_unique<db::Table>(elemento.database(), QStringLiteral("EDIFICIO"));
            proprio->setIndexName(QStringLiteral("CodIndex"));
            proprio->open();
            edificio = proprio.get();
        }
        // When no row matches, confine stays Mancante, which the category rules treat as a case of
        // its own.
        if (edificio->locate(QStringLiteral("IDUNICO"), elemento.field(QStringLiteral("CONFINE")).asInteger())) {
            const bool nonRiscaldata = edificio->field(QStringLiteral("TIPO")).asInteger() == 9
                && edificio->field(QStringLiteral("ZONANONRISCALDATA")).asBool();
            confine = nonRiscaldata ? Confine::ZonaNonRiscaldata : Confine::Zona;
        }
    }
    return CategoriaElemento(elemento.field(QStringLiteral("CODICESTRUTTURA")).asString(), pareteInterna,
                             elemento.field(QStringLiteral("ORIENTAMENTO")).asString(),
                             elemento.field(QStringLiteral("TIPOSOLAIO")).asString(), confine);
}

void ElencaSolaiUsati(QStringList &codici, QStringList &usi, db::Table &elementi)
{
    // AggiungiUsoSolaio looks codes up in these lists, so entries from an earlier run would mix
    // with the new uses.
    codici.clear();
    usi.clear();
    for (elementi.first(); !elementi.eof(); elementi.next())
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 4)
            AggiungiUsoSolaio(codici, usi, elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                              elementi.field(QStringLiteral("TIPOSOLAIO")).asString());
}

QString DescrizioneStruttura(const QString &cartellaLavoro, const QString &codice, int tipoElemento)
{
    db::Table strutture(db::Database::open(cartellaLavoro),
                        tipoElemento == 3 ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH"));
    strutture.open();
    if (!strutture.locate(QStringLiteral("CODICE"), codice))
        return {};
    const QString estesa = strutture.field(QStringLiteral("DESCRIZIONEESTESA")).asString();
    return estesa.isEmpty() ? strutture.field(QStringLiteral("DESCRIZIONEBREVE")).asString() : estesa;
}
