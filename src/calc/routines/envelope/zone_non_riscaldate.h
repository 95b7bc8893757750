#pragma once
// Temperature of an unheated zone by the standard reduction factor and the sunlit effective
// area of the elements of an unheated zone.

namespace db { class Table; }

// On an EDIFICIO row of TIPO 9: a zone marked ZONANONRISCALDATA with TIPOVALUTAZIONE 2 gets
// 20 − (20 − θe)·btr, an unmarked one 20 °C; a marked one of another evaluation kind and rows
// of other kinds are left as they are. A pending edit of the table is posted first.
void CalcolaTemperaturaZonaNonRiscaldata(db::Table &edificio, double temperaturaEsterna);

// AREAEFFETTIVASOLEGGIATA of an opaque element of an unheated zone from its structure row
// (STRUTTUREVNON_RISC or STRUTTUREHNON_RISC, by the table's name) and its area: U·A/he for
// walls and for outer horizontal or inclined floors, times the absorption coefficient when
// given; 0 for internal elements and other floors. A structure without an external
// conductance is listed in `errori` (when given) and gets 0. The element is posted.
void CalcolaAreaSoleggiataOpacoNonRiscaldato(db::Table &elemento, db::Table &struttura, double area,
                                             db::Table *errori = nullptr);

// AREAEFFETTIVASOLEGGIATA of a window of an unheated zone: its area times the glazed fraction
// (computed when not given) times the solar transmittance, the reference building's with the
// flag. Both rows are posted.
void CalcolaAreaSoleggiataInfissoNonRiscaldato(db::Table &elemento, db::Table &infisso, bool riferimento,
                                               db::Table *parametriRiferimento);
