#pragma once
// Element lookups over the project tables ELEMENTI, EDIFICIO, STRUTTUREV and STRUTTUREH.

#include "platform/db/table.h"

#include <QString>
#include <QStringList>

// The element row's tilt from its TIPO and TIPOSOLAIO (see the overload in elementi.h).
int InclinazioneElemento(db::Table &elemento);

// The dataset's field TILT as a whole number.
int LeggiInclinazione(db::Table &tabella);

// Category of the current element row. The zone named by CONFINE is sought by IDUNICO in
// `edificio`; without one, EDIFICIO of the element table's database is opened for the call.
int CategoriaElemento(db::Table &elemento, db::Table *edificio = nullptr);

// Clears both lists and fills them with every floor structure (elements of TIPO 4) and its
// uses: "0" only as lower floor, "1" never as lower floor, "2" both. The cursor ends at
// the table's end.
void ElencaSolaiUsati(QStringList &codici, QStringList &usi, db::Table &elementi);

// The description of a structure of the work folder: STRUTTUREV for kind 3, STRUTTUREH
// for any other; DESCRIZIONEESTESA, or DESCRIZIONEBREVE when that is empty; empty when
// the code is not found.
QString DescrizioneStruttura(const QString &cartellaLavoro, const QString &codice, int tipoElemento);
