#pragma once
// Whether an envelope element loses heat: every outer element does; an internal one only
// towards an unheated space.

namespace db { class Table; }

// On the element's current row, with EDIFICIO for the neighbour (its position is kept): an
// element without PARETEINTERNA is dispersing; an internal one is when its CONFINE names a
// TIPO 9 row marked ZONANONRISCALDATA.
bool ControllaElementoDisperdente(db::Table &elemento, db::Table &edificio);
