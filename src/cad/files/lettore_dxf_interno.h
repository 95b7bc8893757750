#pragma once
// The reader's state while one file is read; shared by the reader's source files.

#include "cad/files/lettore_dxf.h"
#include "cad/files/righe_dxf.h"

#include <functional>

namespace cad {

// The entity keywords the reader knows; inBlocco: those read inside block definitions.
QStringList ParoleEntitaDXF(bool inBlocco);

class LettoreDXF {
public:
    LettoreDXF(ContestoDisegno &ctx, int modo, RigheDXF &righe, ListaRecord &destinazione, const QString &filtro,
               int codiceComando, int gruppoUndo);
    void leggi();

    // Sections and tables, each given the file after its keyword line.
    void LeggiSezioneHeaderDXF();
    void LeggiTabellaTipiLineaDXF();
    void LeggiTabellaLayerDXF();
    void LeggiTabellaStiliDXF(bool sostituisci);
    void LeggiSezioneBlocchiDXF();
    void LeggiSezioneEntitaDXF();
    // The records of a table, each handed with its name after the first record's keyword.
    void leggiTabella(const QString &nome, const std::function<void(QStringView)> &record);
    // The font of a style from its font file name (trimmed, upper case), with a substitute and
    // its messages when it is missing.
    int fonteStile(const QString &file, const QString &stile);

    // The reader of the kind of a keyword (trimmed, upper case), or none. In the BLOCKS section
    // block references are not read.
    using LettoreEntita = void (LettoreDXF::*)();
    LettoreEntita lettorePer(const QString &parola, bool inBlocco) const;

    // Entity readers, each given the file after its keyword line; they read up to and including
    // the code line "0" that ends the entity (POLYLINE, TRATTEGGIO and AREA up to the SEQEND line).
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

private:
    using Record = std::unique_ptr<InfoEntita>;
    // Applies one pair to a record: answers false when the code is not the entity's.
    using Applica = std::function<bool(int codice, QStringView valore)>;

    Record nuovo(QChar entita, QChar tipo = QChar(u'E')) const;
    // A continuation record with the head's layer, frozen flag, colour and, when asked, line type.
    Record continuazione(const InfoEntita &testa, bool tipoLinea) const;
    // The pairs of an entity up to the code line "0": the shared codes first (layer, colour,
    // handle, extended data, and the line type when `tipoLinea`), then the entity's own.
    void leggiCoppie(InfoEntita &r, bool tipoLinea, const Applica &applica);
    void leggiCoppie(const Applica &applica);  // without shared codes
    bool codiceComune(InfoEntita &r, bool tipoLinea, int codice, QStringView valore);
    void layer(InfoEntita &r, QStringView valore);
    std::int64_t colore(QStringView valore) const;
    std::int64_t tipoLinea(QStringView valore) const;
    std::int64_t tratteggio(QStringView valore) const;
    void attributo(int codice, QStringView valore, QStringList &righe);

    std::int64_t gestore(std::int64_t letto);
    bool nelDisegno() const { return modo_ == LetturaApri || modo_ == LetturaImporta; }
    // Appends the head (counted and measured in modes 0 and 1 after its continuation records).
    int accodaTestata(Record r);
    void accodaContinuazione(Record r);
    void misura(int testa);
    ListaRecord &lista() { return nelDisegno() ? ctx_.ListaEntita : *destinazione_; }

    void leggiLineare(QChar entita, bool valore2);
    void leggiTesto(bool mtesto);
    bool codiceRiempimento(InfoEntita &r, int codice, QStringView valore);
    // The records of that keyword up to the line SEQEND, each read by `leggiRecord`.
    void perOgniSottoRecord(const QString &parola, const std::function<void()> &leggiRecord);
    // The "BORDO" side records of a hatch or an area up to SEQEND.
    void leggiBordi(const InfoEntita &testa, bool coloreRiempimento);

    ContestoDisegno &ctx_;
    int modo_;
    RigheDXF &righe_;
    ListaRecord *destinazione_;
    QString filtro_;
    int codiceComando_;
    int gruppoUndo_;
    bool coloriSoloACI_ = false;
    bool raccolta_ = false;  // collecting extended data after "1001" "ACAD"
};

}  // namespace cad
