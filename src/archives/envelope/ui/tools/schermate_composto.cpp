// Pictures of the composite wall editor on a 5 × 3 m south wall with a window and its perimeter
// bridge, and of the structure picker with the window ticked, in a scratch project:
//   archives_envelope_schermate_composto <folder>
// Run it under a real display (Xvfb); everything is written in a temporary folder.

#include "archives/envelope/ui/definizione_parete_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/envelope/ui/tools/foto_finestra.h"
#include "platform/db/database.h"
#include "platform/ui/db_tree_list.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTimer>

namespace {

// Set once by main before the first picture; the timer callbacks in Rispondi read it later, when
// the pickers are open.
QString cartellaFoto;

// Fills one new record from name and value pairs and hands back its IDUNICO. The id is read after
// the post, so a caller can use it at once as the PADRE of the records below.
qint64 Riga(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
{
    t.append();
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setValue(valore);
    t.post();
    return t.field(QStringLiteral("IDUNICO")).asInteger();
}

// Each category is appended before its items because its id is their PADRE. The codes matter: main
// picks STR.001 and INF.001 by code, and a change here must be made there too.
void Archivi(const db::DatabasePtr &archivi)
{
    db::Table s(archivi, QStringLiteral("STRUTTUREV"));
    s.open();
    const qint64 pareti = Riga(s, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Pareti perimetrali"}});
    Riga(s, {{"TIPO", 1}, {"PADRE", pareti}, {"CODICE", "STR.001"}, {"DESCRIZIONEBREVE", "Muratura in laterizio con cappotto"},
             {"TIPOLOGIA", "Parete"}, {"TRASMITTANZA", 0.28}, {"SPESSORE", 415}});
    Riga(s, {{"TIPO", 1}, {"PADRE", pareti}, {"CODICE", "STR.002"}, {"DESCRIZIONEBREVE", "Sottofinestra in cls"},
             {"TIPOLOGIA", "Parete"}, {"TRASMITTANZA", 1.1}, {"SPESSORE", 200}});
    db::Table i(archivi, QStringLiteral("INFISSI"));
    i.open();
    const qint64 finestre = Riga(i, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Finestre"}});
    Riga(i, {{"TIPO", 1}, {"PADRE", finestre}, {"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra in PVC doppio vetro basso emissivo"},
             {"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1400}, {"CONDUTTIVITATERMICA", 1.4}, {"COEFTRASMITTANZAVETRO", 1.1},
             {"COEFTRASMITTANZATELAIO", 1.3}, {"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.105"}});
    // The window's CODICEPONTETERMICO names this record by its CODICE, so both must stay PTR.105
    // for the perimeter bridge to be found.
    db::Table p(archivi, QStringLiteral("PONTITERMICI"));
    p.open();
    Riga(p, {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.105"}, {"DESCRIZIONEBREVE", "Serramento a filo interno"},
             {"TRASMITTANZALINEICA", 0.1}, {"PTDISISTEMA", true}});
}

// Answers the picker that opens next.
void Rispondi(std::function<void(TSelezionaStrutturePareteForm &)> passo, const QString &foto = {})
{
    // Call it before opening the picker: the opening call blocks in the modal dialog's own event
    // loop, and this timer fires inside that loop. The step and the picture name are captured by
    // value, since the caller's temporaries are gone by then. While no picker is active, the
    // function arms itself again with the same step, every 200 ms.
    QTimer::singleShot(200, [passo, foto] {
        auto *d = qobject_cast<TSelezionaStrutturePareteForm *>(QApplication::activeModalWidget());
        if (!d)
            return Rispondi(passo, foto);
        // The choice comes first so that the picture shows it, and OK last because it ends the
        // dialog.
        passo(*d);
        if (!foto.isEmpty())
            FotoFinestra(*d, cartellaFoto, foto);
        d->ButtonOKClick();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared before the project and the form, so it is destroyed after them; QTemporaryDir then
    // deletes the folder with its contents.
    QTemporaryDir lavoro;
    cartellaFoto = PreparaSchermate(argc, argv, lavoro);
    if (cartellaFoto.isEmpty())
        return 2;
    const os::ProgramSettings s = os::programSettings();
    CreaArchiviCondivisi(s.SystemPath2015);
    Archivi(db::Database::openFolder(schema::PercorsoArchivi(s.SystemPath2015)));
    QString cartellaPratica;
    NuovaPratica(cartellaPratica, s.SystemPath2015);
    Pratica pratica(QStringLiteral("Schermate"));
    pratica.cArchivioPath = cartellaPratica;
    pratica.ApriTutto();
    db::Table &e = pratica.DBISAMTableEDIFICIO;
    const qint64 zona = Riga(e, {{"TIPO", 1}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Abitazione"}, {"TEMPERATURAINTERNA", 20}});
    // The inner call appends the room under the zone, and the locate leaves the building table on
    // that room before the form is made.
    e.locate(QStringLiteral("IDUNICO"), Riga(e, {{"TIPO", 2}, {"PADRE", zona}, {"DESCRIZIONEBREVE", "Soggiorno"}, {"ALTEZZAMEDIA", 3}}));

    TDefinizionePareteForm f(&pratica);
    // Same height as the room's ALTEZZAMEDIA; with the length of 5 set below it gives the 5 × 3 m
    // wall.
    f.nAltezzaMedia = 3;
    f.setWindowTitle(QStringLiteral("Definizione parete composta n. 1 [Soggiorno]"));
    f.show();
    f.cxSpinEditLUNGHEZZA->setValue(5);
    f.cxComboBoxORIENTAMENTO->setCurrentText(QStringLiteral("Sud"));
    Rispondi([](TSelezionaStrutturePareteForm &p) {
        p.cxDBTreeListSTRUTTURA->expandAll();
        p.Scegli(QStringLiteral("STR.001"));
    }, QStringLiteral("selezione_struttura_principale"));
    f.ScegliStrutturaPrincipale();
    // Page 1 comes before the search for INF.001, and the window is ticked as well as focused,
    // because several structures can be inserted in one go.
    Rispondi([](TSelezionaStrutturePareteForm &p) {
        p.ApriPagina(1);
        p.cxDBTreeListSTRUTTURA->expandAll();
        p.Scegli(QStringLiteral("INF.001"));
        p.CommutaSelezione();
    }, QStringLiteral("selezione_strutture_spuntate"));
    f.InserisciStrutture(false);
    FotoFinestra(f, cartellaFoto, QStringLiteral("parete_composta"));
    f.ButtonOKClick();
    pratica.Rilascia();
    return 0;
}
