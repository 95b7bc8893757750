#pragma once
// The rows of the layer window: one fixed-pitch text line per layer whose character positions
// (from 1) carry the fields: 1-20 the name, 23-32 the state "<Cong.   >" or "<Scong.  >", 35-49
// the colour "<name padded to 13>", 52-76 the line type. Every button reads and rewrites rows by
// these positions; nothing reaches the drawing before Ok. A name longer than its 20 positions is
// kept whole beside its row, which shows it cut and numbered ("~1") apart from every other.

#include "cad/draw/passi_undo.h"

#include <QStringList>
#include <vector>

namespace cad {

QString IntestazioneLayer();
// The row of a layer of the drawing.
QString RigaLayer(const DatiLayer &layer, const std::vector<DefinizioneTipoLinea> &tipi);
// A row made of its fields, as "Nuovo" makes it.
QString NuovaRigaLayer(const QString &nome, bool congelato, std::int64_t colore, const QString &tipoLinea);

QString NomeRigaLayer(const QString &riga);        // positions 1-20, trimmed: the name as shown
bool RigaLayerCongelata(const QString &riga);      // the state is not the thawed one
std::int64_t ColoreRigaLayer(const QString &riga); // positions 36-48 through ColoreDaNome
QString TipoLineaRigaLayer(const QString &riga);   // positions 52-76, trimmed

// The rows with their selection, the focused row (the list's item index) and the candidate
// current layer (the window's tag). Refusals are information boxes; the rows stay unchanged.
class RigheLayer {
public:
    void Carica(const ContestoDisegno &ctx);

    QStringList Righe;
    QStringList Nomi;  // the layer of each row by its whole name
    std::vector<bool> Selezionate;
    int Focale = -1;
    int Corrente = 0;

    int NumeroSelezionate() const;
    void Seleziona(int riga, bool selezionata = true);

    // "Nuovo": false when refused or the name is empty.
    bool Nuovo(const QString &nome, const std::vector<DefinizioneTipoLinea> &tipi);
    bool RendiCorrente();                        // "Corrente": the one selected row
    void InvertiStato();                         // "Cong/Scong"
    void Congela();                              // "Congela"
    void Scongela();                             // "Scongela"
    void ImpostaColore(std::int64_t colore);     // "Colore" confirmed
    void ImpostaTipoLinea(const QString &nome);  // "Tipo Linea" confirmed
    bool Rinomina(const QString &nome);          // "Rinomina": the one selected row
    void SelezionaTutto();
    void DeselezionaTutto();
    void InvertiSelezione();

    // Whether another row than `salvo` carries the name (whole, trimmed, any case).
    bool NomePresente(const QString &nome, int salvo = -1) const;

private:
    // Positions 1-20 of every row from its name: the name, or a longer one cut and numbered.
    void formeBrevi();
    void statoSelezionate(int modo);
    int unicaSelezionata() const;  // -1 unless exactly one row is selected
};

// Ok of the layer window: the undo step of the group (code -3, with a copy of the layers), the
// layer list rebuilt from the rows in order so that every layer keeps its index (a line type not
// loaded becomes 0), the candidate made current and the frozen flags copied into the entities.
void ApplicaRigheLayer(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, const RigheLayer &righe);

}  // namespace cad
