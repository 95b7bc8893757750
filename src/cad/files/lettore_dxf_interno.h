#pragma once
// The reader's state while one file is read; shared by the reader's source files.

#include "cad/draw/blocchi.h"
#include "cad/files/estrusione_dxf.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/righe_dxf.h"
#include "cad/base/testi.h"

#include <QHash>
#include <functional>

namespace cad {

class LettoreDXF {
public:
    LettoreDXF(ContestoDisegno &ctx, int modo, RigheDXF &righe, ListaRecord &destinazione, const QString &filtro,
               int codiceComando, int gruppoUndo);

    // How the file ended: inside a section (cut short), or without any section at all.
    struct Esito {
        bool sezioneAperta = false;
        QString sezione;  // the name of the section left open
        bool sezioni = false;  // the file holds at least one section, or its end pair
        std::int64_t seme = 0;         // $HANDSEED of an opened drawing
        std::vector<std::int64_t> gestoriConservati;  // handles of the kept table records
    };
    Esito leggi();
    // Every colour number an index of the palette, as in a file that names its version.
    void ColoriSoloACI(bool si) { coloriSoloACI_ = si; }

    // Sections and tables, each given the file after its keyword line.
    void LeggiSezioneHeaderDXF();
    void LeggiTabellaTipiLineaDXF();
    void LeggiTabellaLayerDXF();
    void LeggiTabellaStiliDXF(bool sostituisci);
    void LeggiSezioneBlocchiDXF();
    void LeggiSezioneEntitaDXF();
    // A section the program does not use (CLASSES, OBJECTS), given the file after its name:
    // its records, each from its keyword on, kept for an opened drawing, their handles taken.
    void LeggiSezioneConservata(std::vector<std::vector<CoppiaDXF>> *record);
    // The records of a table, each handed with its name and its handle (empty when the file
    // gives none) after the first record's keyword.
    void leggiTabella(QByteArrayView nome, const std::function<void(QByteArrayView, QByteArrayView)> &record);
    // The pairs of a table up to the keyword of its first record (answered, empty at the end of
    // the file); the table's handle kept.
    QByteArrayView testaTabella(const QString &tabella);
    // The handle the file gave a table or a record (ChiaveGestoreTabella), kept for an opened drawing.
    void gestoreTabella(const QString &chiave, QByteArrayView valore);
    // A handle of an opened drawing's file that no record made later takes (0 when none).
    std::int64_t gestorePreso(QByteArrayView valore);
    // The font of a style from its font file name (trimmed, upper case), with a substitute and
    // its messages when it is missing.
    int fonteStile(const QString &file, const QString &stile);

    // The reader of the kind of a keyword line, or none. In the BLOCKS section block references
    // are not read, and keywords count only as the writer writes them (`esatta`).
    using LettoreEntita = void (LettoreDXF::*)();
    LettoreEntita lettorePer(QByteArrayView riga, bool inBlocco, bool esatta = false, bool filtrata = true) const;

    // Entity readers, each given the file after its keyword line; they read up to and including
    // the code line "0" that ends the entity (POLYLINE that of its SEQEND, TRATTEGGIO and AREA up
    // to the SEQEND line).
    void LeggiPuntoDXF();
    void LeggiLineaDXF();
    void LeggiMuroDXF();
    void LeggiMuroFittizioDXF();
    void LeggiFinestraDXF();
    void LeggiPortaDXF();
    void LeggiPilastroDXF();
    void LeggiArcoDXF();
    void LeggiCerchioDXF();
    void LeggiEllisseDXF();
    void LeggiTestoDXF();
    void LeggiMTestoDXF();
    void LeggiPolilineaDXF();
    void LeggiPolilineaLeggeraDXF();
    void LeggiTratteggioDXF();
    void LeggiAreaDXF();
    void LeggiFaccia3DDXF();
    void LeggiInserimentoDXF();
    // An entity of a kind the program does not draw, kept as it stands (`parola` its keyword
    // line), with its sub-records up to SEQEND for a polyline or a sequence announced by 66; an
    // entity of a layout likewise, whatever its kind (`carta`, or its group 67), and left out of
    // what is imported or read as a block.
    void leggiConservata(QByteArrayView parola, bool carta = false);
    // An entity of the ENTITIES section read by its kind's reader, or kept as read when it turns
    // out to lie in a layout (its group 67).
    void leggiNelSuoSpazio(LettoreEntita lettore, QByteArrayView parola);

private:
    using Record = std::unique_ptr<InfoEntita>;
    // Applies one pair to a record: answers false when the code is not the entity's.
    using Applica = std::function<bool(int codice, QByteArrayView valore)>;

    Record nuovo(QChar entita, QChar tipo = QChar(u'E')) const;
    // A continuation record with the head's layer, frozen flag, colour and, when asked, line type.
    Record continuazione(const InfoEntita &testa, bool tipoLinea) const;
    // The pairs of an entity up to the code line "0": the shared codes first (layer, colour,
    // handle, extended data, extrusion, and the line type when `tipoLinea`), then the entity's own.
    void leggiCoppie(InfoEntita &r, bool tipoLinea, const Applica &applica);
    void leggiCoppie(const Applica &applica);  // without shared codes
    bool codiceComune(InfoEntita &r, bool tipoLinea, int codice, QByteArrayView valore);
    void layer(InfoEntita &r, QByteArrayView valore);
    std::int64_t colore(QByteArrayView valore) const;
    std::int64_t tipoLinea(QByteArrayView valore) const;
    std::int64_t tratteggio(QByteArrayView valore) const;
    void indiceTratteggio(InfoEntita &r, QByteArrayView valore) const;
    void attributo(int codice, QByteArrayView valore, QStringList &righe);
    // A pair of another application's extended data, kept for the entity being read.
    void datoEsteso(int codice, QByteArrayView valore);
    // The extended data and the groups of extension kept so far go with the record.
    void conDatiEstesi(InfoEntita &r);
    // A pair of a "102" group of the entity being read (its lines and what they enclose): the
    // extension dictionary and the reactors kept for an opened drawing. False for other pairs.
    bool gruppoEstensione(int codice, QByteArrayView valore);
    // The pairs up to the code line "0", as they stand (the codes trimmed), appended to `coppie`.
    void coppieConservate(std::vector<CoppiaDXF> &coppie, const std::function<void(int, QByteArrayView)> &vedi = {});
    // The records from the next keyword on while they are of one of the kinds (VERTEX, ATTRIB),
    // then a SEQEND with its pairs; their handles into `gestori`.
    void sequenzaConservata(DatiConservati &dati, std::initializer_list<QByteArrayView> parole);
    // The records of a table, each from its keyword, with its name (trimmed, in upper case;
    // empty when it has none) and its handle kept.
    void tabellaConservata(QByteArrayView nome,
                           const std::function<void(const QString &nome, std::vector<CoppiaDXF> &&coppie)> &record);
    // A table kept whole as read (VPORT, VIEW, UCS), its records' handles taken.
    void tabellaComeLetta(QByteArrayView nome, std::vector<std::vector<CoppiaDXF>> &record);
    // A table the program does not use: its records, new names only.
    void recordConservati(QByteArrayView nome, std::vector<std::vector<CoppiaDXF>> &record);
    void gestoreConservato(QByteArrayView valore, std::vector<std::int64_t> &gestori);
    bool parolaNota(QByteArrayView riga, bool inBlocco) const;
    // A name of a line type, a style or a font as the tables hold it: decoded, trimmed, in upper
    // case. Layer and block names keep their letter case.
    QString nome(QByteArrayView valore) const { return Maiuscolo(righe_.testo(Taglia(valore))); }
    QString testo(QByteArrayView valore) const { return righe_.testo(valore); }

    // Layers and block definitions by name, through indexes kept for the whole read. A layer
    // named by a value not yet in the list is added with the colour given.
    int aggiungiLayer(const QString &nome, int colore, int tipoLinea, int congelato);
    int layerDaValore(QByteArrayView valore, int coloreNuovo);
    int cercaBlocco(const QString &nome) const { return blocchi_.Cerca(nome); }

    std::int64_t gestore(std::int64_t letto);
    bool nelDisegno() const { return modo_ == LetturaApri || modo_ == LetturaImporta; }
    // Appends the head (counted and measured in modes 0 and 1 after its continuation records).
    int accodaTestata(Record r);
    void accodaContinuazione(Record r);
    void misura(int testa);
    ListaRecord &lista() { return nelDisegno() ? ctx_.ListaEntita : *destinazione_; }

    void leggiLineare(QChar entita, bool valore2);
    void leggiTesto(bool mtesto);
    // A justified TEXT from its alignment point (and its first point, for an aligned or fitted one).
    void giustifica(InfoEntita &r, int orizzontale, int verticale, const double punto[3], const QString &contenuto) const;
    bool codiceRiempimento(InfoEntita &r, int codice, QByteArrayView valore);
    // The records of that keyword up to the line SEQEND, each read by `leggiRecord`.
    void perOgniSottoRecord(QByteArrayView parola, const std::function<void()> &leggiRecord);
    // The "BORDO" side records of a hatch or an area up to SEQEND.
    void leggiBordi(const InfoEntita &testa, bool coloreRiempimento);
    // The vertices from `primo` to the end of the list, from the object's own system into the
    // drawing's.
    void verticiNelMondo(int primo);

    ContestoDisegno &ctx_;
    int modo_;
    bool apertura_;  // a drawing opened (mode 0), also while its blocks are read as block files
    RigheDXF &righe_;
    ListaRecord *destinazione_;
    QString filtro_;
    int codiceComando_;
    int gruppoUndo_;
    bool coloriSoloACI_ = false;
    bool coloreVero_ = false;   // the entity gave its colour as a true colour (420)
    int conservate_ = 0;        // kept entities appended, which have no extents
    bool raccolta_ = false;     // collecting extended data after "1001" "ACAD"
    bool carta_ = false;        // the entity being read lies in a layout (group 67)
    bool estesi_ = false;       // collecting another application's extended data
    std::vector<CoppiaDXF> datiEstesi_;  // and those of the entity being read
    int gruppo_ = 0;  // inside a "102" group: 1 one kept, 2 another
    std::vector<CoppiaDXF> gruppiEstensione_;  // the groups kept of the entity being read
    int cartaLasciate_ = 0;      // layout entities not imported
    EstrusioneDXF estrusione_;  // of the entity being read
    Esito esito_;

    QHash<QString, int> layerPerNome_;        // folded name -> first layer of that name
    QHash<QByteArray, int> layerPerValore_;   // code 8 value as it stands -> layer
    IndiceBlocchi blocchi_;                   // the definitions of ListaBlocchi by name
};

}  // namespace cad
