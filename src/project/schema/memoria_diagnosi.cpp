/*
 * Creates the in-memory tables of the diagnosis view from layouts kept here as constant field and
 * index rows. Each public creator pairs its columns with a key and hands both to crea, which drops
 * a table of that name before making the new one. Calling a creator again therefore discards the
 * rows the table held.
 */
#include "project/schema/memoria_diagnosi.h"

#include "project/schema/table_layout.h"

namespace schema {

namespace {

using enum db::FieldType;

constexpr FieldRow kRaffronto[] = {
    {"ANNO", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"COMBUSTIBILE", String, 100},
    {"UMCONSUMO", String, 10},
    {"COSTOUNITARIO", BCD, 3},
    {"TOTALECONSUMO_DGN", BCD, 2},
    {"TOTALECONSUMO_REA", BCD, 2},
    {"DIFFERENZACONSUMO", BCD, 2},
    {"COSTO_DGN", BCD, 2},
    {"COSTO_REA", BCD, 2},
    {"DIFFERENZACOSTO", BCD, 2},
    {"PCI", BCD, 2},
    {"TOTALECONSUMO_DGNKWH", BCD, 2},
};
// IDUNICO closes the key, so several rows may share the same ANNO and ORDINE.
constexpr IndexRow kIndiceRaffronto[] = {{"", "ANNO;ORDINE;IDUNICO", IndexKind::Primary}};

constexpr FieldRow kAnalisiEconomica[] = {
    {"IDINTERVENTO", Integer},
    {"ANNO", Integer},
    {"IDUNICO", AutoInc},
    {"COSTOPREINTERVENTO", BCD, 2},
    {"COSTOPOSTINTERVENTO", BCD, 2},
    {"FLUSSOCASSA", BCD, 2},
    {"FLUSSOCASSACUMULATO", BCD, 2},
    {"RISPARMIOMANUTENZIONE", BCD, 2},
    {"RISPARMIOGESTIONE", BCD, 2},
    {"DETRAZIONIFISCALI", BCD, 2},
};
constexpr IndexRow kIndiceAnalisi[] = {{"", "IDINTERVENTO;ANNO;IDUNICO", IndexKind::Primary}};

constexpr FieldRow kFabbisogni[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"CATEGORIA", String, 15},
    {"FABBISOGNO", BCD, 2},
};
constexpr FieldRow kValoriCategoria[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"CATEGORIA", String, 15},
    {"VALORE", BCD, 2},
};
// Serves both kFabbisogni and kValoriCategoria, so each of them must keep columns named ORDINE and
// IDUNICO.
constexpr IndexRow kIndiceCategoria[] = {{"", "ORDINE;IDUNICO", IndexKind::Primary}};

void crea(const QString &tableName, const TableLayout &layout)
{
    db::Database &memoria = *db::Database::memory();
    // The drop comes first because a name already in use is refused on creation; unlike emptying,
    // it also gets rid of columns left by an earlier layout.
    memoria.dropTableIfExists(tableName);
    createTable(memoria, tableName, layout);
}

} // namespace

void CreaMemoriaRaffronto(const QString &t) { crea(t, {kRaffronto, kIndiceRaffronto}); }
void CreaMemoriaAnalisiEconomica(const QString &t) { crea(t, {kAnalisiEconomica, kIndiceAnalisi}); }
void CreaMemoriaFabbisogni(const QString &t) { crea(t, {kFabbisogni, kIndiceCategoria}); }
void CreaMemoriaValoriCategoria(const QString &t) { crea(t, {kValoriCategoria, kIndiceCategoria}); }

} // namespace schema
