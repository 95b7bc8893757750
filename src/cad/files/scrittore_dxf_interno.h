#pragma once
// The writer's state while one file is written; shared by the writer's source files.

#include "cad/files/perdite_formato.h"
#include "cad/files/scrittore_dxf.h"
#include "cad/files/uscita_dxf.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace cad {

class ScrittoreDXF {
public:
    ScrittoreDXF(const ContestoDisegno &ctx, const FormatoDXF &formato, int decimali, UscitaDXF &uscita);

    void ScriviSezioneHeaderDXF();
    void ScriviTabelleDXF();
    // One pass over a list: the block definitions of ListaBlocchi or the entities of ListaEntita.
    void ScriviEntitaDXF(const ListaRecord &lista, bool passaggioBlocchi, int sceltaEntita);
    // An empty definition for every block that a reference or a dimension names and the drawing
    // does not define.
    void ScriviBlocchiMancantiDXF();
    // From R13 on: the block records, one for the model space, the paper space and every block
    // written, which own the entities.
    void ScriviTabellaBlocchiDXF();
    // $HANDSEED: above every handle written.
    std::int64_t seme() const { return std::max<std::int64_t>(u_.gestoreMassimo() + 1, 1); }

    // Per-kind writers; the handle is -1 or 0 when none is written.
    void ScriviLineaDXF(std::int64_t layer, std::int64_t colore, std::int64_t gestore, std::int64_t tipoLinea,
                        double e1, double n1, double q1, double e2, double n2, double q2);
    void ScriviLineareDXF(const char *parola, const InfoEntita &r, std::int64_t gestore, int valori);
    void ScriviPuntoDXF(const InfoEntita &r, std::int64_t gestore);
    void ScriviCerchioDXF(const InfoEntita &r, std::int64_t gestore);
    void ScriviArcoDXF(const InfoEntita &r, std::int64_t gestore);
    void ScriviEllisseDXF(const InfoEntita &r, std::int64_t gestore);
    void ScriviTestoDXF(const InfoEntita &r, std::int64_t gestore);
    void ScriviInserimentoDXF(const InfoEntita &r, std::int64_t gestore);
    void ScriviBloccoDXF(const InfoEntita &r);
    void ScriviPolilineaDXF(const ListaRecord &lista, int testa);
    void ScriviTratteggioDXF(const ListaRecord &lista, int testa);
    void ScriviAreaDXF(const ListaRecord &lista, int testa);
    void ScriviFaccia3DDXF(const ListaRecord &lista, int testa, std::int64_t gestore);
    void ScriviAttributiDXF(const InfoEntita &r);
    // An entity kept as a file gave it: its pairs, with the record's handle and layer.
    void ScriviConservataDXF(const InfoEntita &r, std::int64_t gestore);
    // The header variables and the table records kept from the file the drawing came from.
    void ScriviVariabiliConservate();
    // The records of a table kept from the file, in the form of the file written, in the table
    // inizioTabella opened last.
    void ScriviRecordConservati(const std::vector<std::vector<CoppiaDXF>> &record);
    // From R13 on, with handles: the CLASSES and OBJECTS sections of the file read, as read.
    void ScriviClassiDXF();
    void ScriviOggettiDXF();

private:
    // Kept pairs from `da` on. With `testa` the first record is the entity's own: its handle and
    // its layer come from the record. Without handles, the handles and the references to them go.
    void coppieConservate(const std::vector<CoppiaDXF> &coppie, std::size_t da, const InfoEntita *testa,
                          std::int64_t gestore);
    // A text as one MTEXT, its lines apart by the line feed of its font.
    void scriviMTextDXF(const InfoEntita &r, std::int64_t gestore);
    // One kept table record: its handle and owner as the file written wants them (`gestore` when
    // given), `nome` in its group 2 (when not empty), the references to other objects of the file
    // read left out but a line type's to the styles this file writes with the handles read.
    // With `riferimenti` (a table kept whole) its extension dictionary, its reactors and its
    // references to other records go back as read while the objects are written.
    void scriviRecordConservato(const std::vector<CoppiaDXF> &coppie, const char *sottoclasse, const QString &nome,
                                std::int64_t gestore = 0, bool riferimenti = false);
    // A table kept whole as read (VPORT, VIEW, UCS), when the file read had it.
    void scriviTabellaComeLetta(const char *nome, const char *sottoclasse,
                                const std::vector<std::vector<CoppiaDXF>> &record);
    // The objects go back with their handles: with handles, the block records, from R13 on.
    bool conOggetti() const { return conSottoclassi() && formato_.Gestori == 1 && formato_.Blocchi == 1; }
    // Whether the file gets the STYLE table, and whether it holds a style of that handle of the
    // file read.
    bool conStili() const;
    bool stileScritto(std::int64_t gestore) const;
    // The extended data of other applications; a reference to a handle goes only with handles.
    void scriviDatiEstesi(const std::vector<CoppiaDXF> &coppie, std::size_t da, std::size_t a, bool soloAltre);
    // The attribute lines and the extended data of an entity whose own pairs were kept (a text
    // read from an MTEXT, a block reference): the data read, while its attribute lines are the
    // ones read.
    void scriviEstesiLetti(const InfoEntita &r);
    // The kinds the R12 form has no room for, in the form it has: an ellipse as a polyline of
    // its chords; a layout's light polyline, text of many lines or ellipse read again as the
    // program reads them and written so, in its layout.
    void scriviEllisseComePolilinea(const InfoEntita &r);
    void scriviCartaInFormaR12(const InfoEntita &r);
    bool formaR12() const { return VersionePrimaDiR13(formato_.AcadVer); }
    // A code that came with R13, in a file of the R12 form: it knows the codes below 100, the
    // normal, comments and extended data; line weight (370), plot style, true colour and the
    // others stay out.
    bool dopoR12(int codice) const
    {
        return formaR12() && codice >= 100 && codice < 1000 && codice != 999 && !(codice >= 210 && codice <= 239);
    }
    // A TEXT line's justification (72, 73) and alignment point, when the record has one; with
    // `letta` the pairs as the file read gave them (posizioneLetta).
    void giustificazione(const InfoEntita &r, const QString &riga, double est, double nord,
                         const std::vector<CoppiaDXF> *letta = nullptr);
    // A real number: the pair of that code of `letta` when it has one.
    void realeLetto(int codice, double valore, const std::vector<CoppiaDXF> *letta);
    // The move from the start of one line of a text to the next.
    void aCapo(const InfoEntita &r, const InfoStile *s, double &est, double &nord) const;
    bool conMText() const { return formato_.AcadVer == 0 || formato_.AcadVer >= 3; }
    // The derived forms of the pass: point crosses, polylines, areas and faces as lines.
    void scriviCroce(const InfoEntita &r);
    void scriviPolilineaComeLinee(const ListaRecord &lista, int testa);
    void scriviLatiComeLinee(const ListaRecord &lista, int testa);
    // The lines of a hatch's or an area's pattern from the hatch engine: the head's layer and
    // colour, by layer, at height 0, each with a new handle. A solid fill gives none.
    void scriviLineeMotivo(const ListaRecord &lista, int testa);
    void scriviRecord(const ListaRecord &lista, int indice, bool passaggioBlocchi);
    // The pattern's scale, angle and origin of hatches, areas and faces; the boundary sides.
    void aperturaMotivo(const char *parola, const InfoEntita &testa);
    void scriviMotivo(const InfoEntita &testa);
    void indiceMotivo(const InfoEntita &testa);
    void scriviBordi(const ListaRecord &lista, int testa);

    // After the handle of the entity being written: its extension dictionary and reactors as its
    // file gave them, while it has the handle it was read with and the objects are written.
    void gruppiEntita(std::int64_t gestore);
    // "0", the keyword, the handle, the layer, the line type (when one is given) and the colour.
    // Answers the table's handle (0 when the version gives tables none).
    std::int64_t inizioTabella(const char *nome, std::size_t voci);
    // The keyword of a record of that table and, from R13 on, its handle, its owner and, when
    // given, its subclass markers; answers the handle (0 before R13): `gestore` when given, else
    // the one the file read gave the record of that name, else a new one.
    // The record's groups of extension (GruppiDiEstensione) follow its handle while the objects
    // are written.
    std::int64_t recordTabella(const char *parola, const char *sottoclasse, const QString &nome, std::int64_t gestore = 0,
                               const std::vector<CoppiaDXF> &gruppi = {});
    std::int64_t gestoreTabella(const QString &chiave);
    // The names of the blocks a reference or a dimension names and the drawing does not define.
    QStringList blocchiMancanti() const;
    // The handle of the block record of that block (the model space's for "*MODEL_SPACE"), 0
    // when the file has no block records.
    std::int64_t recordBlocco(const QString &nome) const;
    // The BLOCK record of a definition up to its name, and its ENDBLK record (layer -1: "0").
    void confineBlocco(const char *tipo, const char *sottoclasse, const QString &nome, std::int64_t layer);
    void inizioBlocco(const QString &nome, std::int64_t layer);
    void fineBlocco(const QString &nome, std::int64_t layer);
    bool conSottoclassi() const { return formato_.AcadVer >= 3; }
    void apertura(const char *parola, std::int64_t gestore, std::int64_t layer, std::int64_t tipoLinea,
                  std::int64_t colore, bool propria = false);
    void layer(int codice, std::int64_t indice);
    void colore(int codice, std::int64_t colore);
    // A colour of the program's own files: its nearest index, and the colour itself as a true
    // colour, so that every reader takes a valid index and this one the exact colour.
    void coloreNativo(std::int64_t colore);
    void punto(int codice, double e, double n, double q);
    QString nomeTipoLinea(std::int64_t indice) const;
    QString nomeTratteggio(std::int64_t indice) const;
    const InfoStile &stile(std::int64_t indice) const;
    std::int64_t gestore(const InfoEntita &r) const { return formato_.Gestori == 1 ? r.Gestore : -1; }
    std::int64_t nuovoGestore() { return formato_.Gestori == 1 ? gestoreInventato() : -1; }
    std::int64_t gestoreInventato()
    {
        return libero_ < ctx_.Conservati.GestoriLiberiA ? libero_++ : contatore_++;
    }
    bool conTipiLinea() const { return formato_.Tipolinea == 0 || formato_.Tipolinea == 1; }
    double gradi(double radianti) const;

    const ContestoDisegno &ctx_;
    const FormatoDXF &formato_;
    int decimali_;
    UscitaDXF &u_;
    std::int64_t contatore_;
    std::int64_t libero_;
    QString tabella_;               // the table being written
    std::int64_t testaTabella_ = 0;  // and its handle
    QHash<QString, std::int64_t> recordBlocchi_;  // block records by name in upper case
    std::int64_t proprietario_ = 0;  // the block record of the entities being written
    bool spazioCarta_ = false;      // the entities written lie in the layout (group 67 after 8)
    const InfoEntita *inScrittura_ = nullptr;  // the head record being written
    std::unique_ptr<ContestoDisegno> rilettura_;  // the drawing's tables, for entities read again
    qsizetype posizioneSeme_ = -1;  // where the $HANDSEED value line starts
    friend QByteArray TestoFileDXF(const ContestoDisegno &, int, int, bool, const FormatoDXF &);
};

}  // namespace cad
