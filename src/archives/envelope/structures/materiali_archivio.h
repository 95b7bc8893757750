#pragma once
// The materials archive: homogeneous materials (MATERIALI, codes "MAT."), floor blocks
// (SOLAI, "SOL.") and masonry blocks (MURATURE, "MUR."), the layer items of opaque
// structures, each a tree of the archive editors. Here: what the three kinds differ in, the
// values computed as the user types, and the layers made from the chosen items.

#include "archives/envelope/common/albero_archivio.h"
#include "archives/envelope/structures/strutture_chiamante.h"

#include <QString>

// The kinds, in the order of the dialog's pages.
inline constexpr int kTipoMateriali = 1;
inline constexpr int kTipoSolai = 2;
inline constexpr int kTipoMurature = 3;

QString TabellaMateriali(int tipo);   // "MATERIALI", "SOLAI", "MURATURE"
QString PrefissoMateriali(int tipo);  // "MAT.", "SOL.", "MUR."
int TipoMaterialiDaCodice(const QString &codice);  // the kind of a layer's code, 0 for none

// The vapour permeability of still air, 193 × 10⁻¹² kg/(m·s·Pa): the resistance factor of a
// material is this over its own permeability.
inline constexpr double kPermeabilitaAria = 193;

// The rules of the tree verbs of a kind: new items "Nuovo materiale" (the code with ".A" in a
// project copy), sub-categories, the deletion and the duplication of whole subtrees.
RegoleAlberoArchivio RegoleMateriali(int tipo, bool archivioSistema);

// The values computed in the row being edited, as its fields change:
// CONDUTTIVITAUTILE = CONDUTTIVITAINDICATIVA × (1 + MAGGIORAZIONE / 100)
void CalcolaConduttivitaUtile(db::Table &materiali);
// RESISTENZAGIUNTO5MM = RESISTENZAGIUNTO12MM × (1 + MAGGIORAZIONE / 100)
void CalcolaResistenzaGiunto5(db::Table &murature);
// RESISTENZAVAPORE = 193 / PERMEABILITA1, rounded to 2 decimals from 1 up and kept whole
// below; empty when there is no permeability (0 or none), not a division by zero.
void CalcolaResistenzaVapore(db::Table &materiali);
// The handlers of the kind on its table (attacca) or none of them.
void AgganciaGestoriMateriali(db::Table &tabella, int tipo, bool attacca);

// The chosen items of the kind, in the table's order, each as a new layer of the calling
// dialog's structure (materials 10 mm thick, blocks as thick as they are), posted with its
// own key as ORDINE; the items are no longer chosen afterwards, the cursor goes back to the
// item it stood on and the structure is computed again. The number of layers made.
int AppendiStratiScelti(AlberoArchivio &albero, int tipo, StruttureChiamante &chiamante);

// The current item (posted first) carried into every layer of the calling dialog's table
// that uses its code, then every structure computed again.
void AggiornaStratiVoce(db::Table &materiali, int tipo, StruttureChiamante &chiamante);
