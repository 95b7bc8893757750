// Pictures of the structures archive on a layered wall and of the condensation check on a wall
// insulated from the inside, in a damp room of a scratch project:
//   archives_envelope_schermate_strutture <folder>
// Each window is shown as the user sees it and grabbed from the screen (run it under a real
// display, such as Xvfb), then closed; everything is written in a temporary folder.

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/structures/strutture_archivio.h"
#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "archives/envelope/ui/tools/foto_finestra.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "common/months.h"
#include "common/physics/strati.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_tree_list.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

namespace {

// Empty until main has called PreparaSchermate; an empty result there ends the program with code
// 2.
QString cartellaFoto;

// Passes the folder on to the three-argument overload; the number of arguments keeps it from
// calling itself.
void FotoFinestra(QWidget &w, const QString &nome) { FotoFinestra(w, cartellaFoto, nome); }

// Appends a record and returns its IDUNICO, read after the post, so that child records can point
// to it. A field not listed keeps what the append gave it.
qint64 Riga(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
{
    t.append();
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setValue(valore);
    t.post();
    return t.field(QStringLiteral("IDUNICO")).asInteger();
}

// Plaster, masonry block, insulation and a tight outer render, inside first.
qint64 ParetePerimetrale(const db::DatabasePtr &archivi)
{
    // Leaves two walls under one category: one with its values typed in, one computed from its
    // layers. The id of the second is returned for the tree's focus.
    db::Table s(archivi, QStringLiteral("STRUTTUREV"));
    s.open();
    const qint64 categoria = Riga(s, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Pareti perimetrali"}});
    // Not computed from layers, so both figures are given and must agree: 1 / 1.8 = 0.556.
    Riga(s, {{"TIPO", 1}, {"PADRE", categoria}, {"CODICE", "STR.001"}, {"DESCRIZIONEBREVE", "Parete in calcestruzzo"},
             {"STRUTTURACALCOLATA", false}, {"TRASMITTANZA", 1.8}, {"RESISTENZA", 0.556}});
    // No transmittance is given here, as it is left to the recalculation at the end. The surface
    // coefficients stand for resistances of 1 / 7.7 = 0.13 and 1 / 25 = 0.04 m²K/W.
    const qint64 muro = Riga(s, {{"TIPO", 1}, {"PADRE", categoria}, {"CODICE", "STR.002"},
                                 {"DESCRIZIONEBREVE", "Muratura in laterizio con cappotto"},
                                 {"DESCRIZIONEESTESA", "Muratura in blocchi di laterizio alveolato da 30 cm, isolata"},
                                 {"TIPOLOGIA", "Parete"}, {"STRUTTURACALCOLATA", true}, {"ADDUTTANZAINTERNA", 7.7},
                                 {"ADDUTTANZAESTERNA", 25}, {"TEMPERATURAINTERNA", 20}, {"TEMPERATURAESTERNA", -5},
                                 {"ORIENTAMENTO", "Sud"}, {"COEFFICIENTEESPOSIZIONE", 1}});
    db::Table l(archivi, QStringLiteral("STRATISTRUTTUREV"));
    l.open();
    // Thicknesses are in millimetres: the 300 is the 30 cm block of the description, and the whole
    // wall comes to 15 + 300 + 80 + 20 = 415.
    const std::pair<const char *, int> strati[] = {{"MAT.001", 15}, {"MUR.001", 300}, {"MAT.004", 80}, {"MAT.002", 20}};
    for (const auto &[codice, spessore] : strati) {
        const QString c = QLatin1String(codice);
        // The code's prefix decides the table the layer is looked up in: MUR.001 goes to MURATURE,
        // MAT.004 to MATERIALI.
        const bool blocco = c.startsWith(QLatin1String("MUR."));
        db::Table archivio(archivi, blocco ? QStringLiteral("MURATURE") : QStringLiteral("MATERIALI"));
        archivio.open();
        l.append();
        l.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(muro);
        l.field(QStringLiteral("CODICESTRATO")).setString(c);
        l.field(QStringLiteral("SPESSORE")).setInteger(spessore);
        l.field(QStringLiteral("CONSIDERAMS")).setBool(true);
        if (blocco) {
            // Values for the whole block, not per metre: 0.30 m with a resistance of 1.47 amounts
            // to a conductivity of about 0.204 W/mK, and 255 kg/m² to 850 kg/m³. They are written
            // before the layer is completed from its material.
            l.field(QStringLiteral("RESISTENZATERMICA")).setDouble(1.47);
            l.field(QStringLiteral("MASSASUPERFICIALE")).setDouble(255);
        }
        AggiornaStratoDaMateriale(l, archivio, c);
        l.post();
        // ORDINE takes the layer's own id, which is read once the record is posted; hence the
        // second edit and post.
        l.edit();
        l.field(QStringLiteral("ORDINE")).setInteger(l.field(QStringLiteral("IDUNICO")).asInteger());
        l.post();
    }
    // The recalculation receives only the table, so the wall must be its current record, and the
    // layers must already be posted.
    s.locate(QStringLiteral("IDUNICO"), muro);
    RicalcolaStrutturaArchivio(s);
    return muro;
}

// The same masonry insulated from the inside with mineral wool and faced with clinker outside:
// the room's vapour goes through the wool and condenses on the cold masonry in winter.
void IsolataDallInterno(const db::DatabasePtr &archivi)
{
    // The two materials are appended first because the layers below look them up by code in
    // MATERIALI.
    db::Table m(archivi, QStringLiteral("MATERIALI"));
    m.open();
    // At 0.04 W/mK the 60 mm used below resist 0.06 / 0.04 = 1.5 m²K/W, slightly more than the
    // block's 1.47. About half of the temperature drop is thus spent before the masonry, which
    // stays cold on its inner face.
    Riga(m, {{"TIPO", 1}, {"PADRE", 3}, {"CODICE", "MAT.006"}, {"DESCRIZIONEBREVE", "Lana minerale"},
             {"DESCRIZIONEESTESA", "Pannello in lana minerale, massa volumica 40"}, {"MASSAVOLUMICA", 40},
             {"CALORESPECIFICO", 1030}, {"CONDUTTIVITAUTILE", 0.04}, {"PERMEABILITA1", 150}});
    // The outer face adds little warmth, 0.015 / 1.0 = 0.015 m²K/W, and its PERMEABILITA1 is 1
    // against the wool's 150.
    Riga(m, {{"TIPO", 1}, {"PADRE", 2}, {"CODICE", "MAT.007"}, {"DESCRIZIONEBREVE", "Rivestimento in klinker"},
             {"DESCRIZIONEESTESA", "Rivestimento in listelli di klinker"}, {"MASSAVOLUMICA", 2000},
             {"CALORESPECIFICO", 840}, {"CONDUTTIVITAUTILE", 1.0}, {"PERMEABILITA1", 1}});
    db::Table s(archivi, QStringLiteral("STRUTTUREV"));
    s.open();
    // The parent is the fixed id 1 here, while ParetePerimetrale uses the id of the category it
    // appends; main runs that function first.
    const qint64 parete = Riga(s, {{"TIPO", 1}, {"PADRE", 1}, {"CODICE", "STR.003"},
                                   {"DESCRIZIONEBREVE", "Muratura con isolamento interno"}, {"TIPOLOGIA", "Parete"},
                                   {"STRUTTURACALCOLATA", true}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25}});
    db::Table l(archivi, QStringLiteral("STRATISTRUTTUREV"));
    l.open();
    // Inside first, in millimetres. Swapping the wool and the block would turn this into an
    // externally insulated wall and lose the case the picture is meant to show.
    for (const auto &[codice, spessore] : {std::pair{"MAT.001", 15}, std::pair{"MAT.006", 60}, std::pair{"MUR.001", 300},
                                           std::pair{"MAT.007", 15}}) {
        const QString c = QLatin1String(codice);
        const bool blocco = c.startsWith(QLatin1String("MUR."));
        db::Table archivio(archivi, blocco ? QStringLiteral("MURATURE") : QStringLiteral("MATERIALI"));
        archivio.open();
        l.append();
        l.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(parete);
        l.field(QStringLiteral("CODICESTRATO")).setString(c);
        l.field(QStringLiteral("SPESSORE")).setInteger(spessore);
        l.field(QStringLiteral("CONSIDERAMS")).setBool(true);
        if (blocco)
            l.field(QStringLiteral("RESISTENZATERMICA")).setDouble(1.47);
        // Works on the layer still being appended, so the material's data are stored by the same
        // post.
        AggiornaStratoDaMateriale(l, archivio, c);
        l.post();
    }
    // Back on the wall before computing it, as in ParetePerimetrale.
    s.locate(QStringLiteral("IDUNICO"), parete);
    RicalcolaStrutturaArchivio(s);
}

// A room of a zone kept at 20 °C and 70 % in a cold climate, with one element on the wall.
void StanzaUmida(Pratica &p)
{
    // Builds the chain the check needs: a zone with the indoor climate, a room in it, the outdoor
    // climate in the project data, and an element tying the room to STR.003.
    db::Table &e = p.DBISAMTableEDIFICIO;
    const qint64 zona = Riga(e, {{"TIPO", 1}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Abitazione"},
                                 {"UMIDITARELATIVAINTERNAMAX", 80}});
    e.locate(QStringLiteral("IDUNICO"), zona);
    e.edit();
    // The field names are a prefix plus the month's abbreviation, so the abbreviations must match
    // the table's columns. Air at 20 °C and 70 % holds a vapour pressure of about 0.7 × 2337 =
    // 1636 Pa.
    for (const char *m : MesiAbbreviati) {
        e.field(QStringLiteral("GLASER_TEMP_") + QLatin1String(m)).setDouble(20);
        e.field(QStringLiteral("GLASER_UMIDITA_") + QLatin1String(m)).setDouble(70);
    }
    e.post();
    const qint64 vano = Riga(e, {{"TIPO", 2}, {"PADRE", zona}, {"DESCRIZIONEBREVE", "Bagno"}});
    e.locate(QStringLiteral("IDUNICO"), vano);  // the room's elements
    // Both arrays run in step with MesiAbbreviati and need twelve values each. The first month, -1
    // °C at 85 %, gives roughly 480 Pa outside against some 1636 Pa in the room, which drives the
    // vapour outwards.
    const double te[] = {-1, 1, 6, 11, 16, 20, 23, 22, 18, 12, 6, 1};
    const double ue[] = {85, 80, 75, 72, 70, 68, 65, 68, 72, 78, 84, 86};
    db::Table &d = p.DBISAMTableDATI;
    // Edits the record the project already has, instead of appending one.
    d.edit();
    d.field(QStringLiteral("ZONACLIMA")).setString(QStringLiteral("E"));
    d.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).setBool(false);
    for (int i = 0; i < 12; ++i) {
        d.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[size_t(i)])).setDouble(te[i]);
        d.field(QStringLiteral("GLASER_UMIDITAEXT_") + QLatin1String(MesiAbbreviati[size_t(i)])).setDouble(ue[i]);
    }
    d.post();
    // The wall is referred to by code, so STR.003 must be in the project's own structures; main
    // copies it there before calling this function.
    Riga(p.DBISAMTableELEMENTI, {{"IDVANO", vano}, {"TIPO", 3}, {"CODICESTRUTTURA", "STR.003"}, {"ORIENTAMENTO", "Nord"}});
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir lavoro;
    cartellaFoto = PreparaSchermate(argc, argv, lavoro);
    if (cartellaFoto.isEmpty())
        return 2;
    const os::ProgramSettings s = os::programSettings();
    CreaArchiviCondivisi(s.SystemPath2015);
    const db::DatabasePtr archivi = db::Database::openFolder(schema::PercorsoArchivi(s.SystemPath2015));
    const qint64 muro = ParetePerimetrale(archivi);
    // Registered before STR.003 is computed and before the condensation form is made.
    ImpostaDisegnatoreGlaser(&DisegnaDiagrammaGlaser);
    IsolataDallInterno(archivi);

    {
        // The inner scope destroys the archive form before the project is created. The archive
        // type is set before the show.
        TTabellaStruttureForm f;
        f.nTipoArchivio = kStruttureVerticali;
        f.show();
        f.cxDBTreeListSTRUTTURE->expandAll();
        f.cxDBTreeListSTRUTTURE->focusKey(muro);
        FotoFinestra(f, QStringLiteral("archivio_strutture"));
    }

    QString cartellaPratica;
    NuovaPratica(cartellaPratica, s.SystemPath2015);
    Pratica pratica(QStringLiteral("Schermate"));
    pratica.cArchivioPath = cartellaPratica;
    pratica.ApriTutto();
    db::Table archivio(archivi, QStringLiteral("STRUTTUREV"));
    archivio.open();
    // The copy takes the table's current record, so the cursor must be on STR.003.
    archivio.locate(QStringLiteral("CODICE"), QStringLiteral("STR.003"));
    CondizioniStrutturaProgetto condizioni;
    // The same outer coefficient that STR.003 has in the archive.
    condizioni.adduttanzaEsterna = 25;
    CopiaStrutturaInProgetto(archivio, db::Database::openFolder(cartellaPratica), condizioni);
    // The copy was written through another handle on the project's folder; the refresh lets the
    // table opened by ApriTutto see it.
    pratica.DBISAMTableSTRUTTUREV.refresh();
    StanzaUmida(pratica);
    {
        // The form works on the project's tables through pointers, so its scope closes before the
        // project is released.
        TCondensaForm f;
        f.cCodiceStruttura = QStringLiteral("STR.003");
        f.DBISAMTableSTRUTTURE = &pratica.DBISAMTableSTRUTTUREV;
        f.DBISAMTableELEMENTI = &pratica.DBISAMTableELEMENTI;
        f.DBISAMTableDATI = &pratica.DBISAMTableDATI;
        FotoFinestra(f, QStringLiteral("verifica_condensa"));
        // Index 1 is the second page, pictured with the same data.
        f.PageControlMAIN->setCurrentIndex(1);
        FotoFinestra(f, QStringLiteral("verifica_condensa_dettaglio"));
        f.accept();
    }
    pratica.Rilascia();
    return 0;
}
