#pragma once
// Whether the project is a public building or a building of public use.

namespace db { class Table; }

// On the DATI row: EDIFICIOPUBBLICO or EDIFICIOUSOPUBBLICO set.
bool ControllaEdificioPubblico(db::Table &dati);
