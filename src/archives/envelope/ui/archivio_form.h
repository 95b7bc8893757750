#pragma once
// What every archive dialog shares (materials, structures, windows, thermal bridges,
// generators ...): the dialog state its opening routine sets, the tree of an archive table
// with its menu of verbs and its "OPERAZIONI" button, drag and drop of items onto
// categories, selection mode, the code field, the search dialog, the result handed back,
// the read-only shared archives, and the handlers attached at show and the posts at close.
//
// A dialog derives from it, builds its controls, and tells through AlberoCorrente() which
// tree service its verbs act on (the one of the page shown, where it has pages).

#include "archives/envelope/common/albero_archivio.h"
#include "archives/envelope/common/ricerca_archivio.h"
#include "platform/db/owner.h"

#include <QDialog>
#include <functional>

class Pratica;
class QBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace ui {
class DataSource;
class DbLineEdit;
class DbTreeList;
class PopupMenu;
}

// The verbs of a tree's menu; what is left empty or false is not offered.
struct VociAlberoArchivio {
    QString nuovaVoce;                   // "Nuovo materiale", under "Appendi" (the item itself without categories)
    bool nuovaCategoria = true;
    bool nuovaSottoCategoria = false;
    bool elimina = true, duplica = true, sposta = true, trova = true;
    std::function<void()> stampaScheda;  // "Stampa scheda", where the archive has it
    std::function<bool()> stampaSchedaAbilitata;  // asked as the menu opens; always when empty
    // Where the archive asks more of a new item (its name), the verb run in place of the plain one.
    std::function<void(AlberoArchivio &)> nuovaVoceConDati;
    std::function<void()> rinomina;      // "Rinomina", after "Duplica", where the archive has it
};

// Runs a dialog's verb: a database, calculation or other error is shown as its message.
void EseguiMostrandoErrori(const std::function<void()> &azione);

class TArchivioForm : public QDialog {
    Q_OBJECT
public:
    explicit TArchivioForm(QWidget *parent = nullptr);
    ~TArchivioForm() override;

    Pratica *fPraticaForm = nullptr;  // the project's data, or none when opened from the main window
    bool lArchivioSistema = true;     // the shared archives, or the project's copy
    bool lSelezione = false;          // the user picks items to append to the project
    int nSelezionati = 0;             // items chosen in selection mode
    QString cResult;                  // handed back to the caller: "VERO" once a row was posted
    bool lSolaLettura = false;        // shared archives this user cannot write: nothing is changed

    // "Trova ..." shows the search dialog on this archive; "Trova il prossimo" searches the next
    // match at once. Both post a pending edit first.
    void Trova();
    void TrovaProssimo();

    // The verb run as the menu runs it: a database error is shown, never lost.
    void Esegui(const std::function<void()> &verbo);

protected:
    // The service the verbs act on; nullptr while there is none.
    virtual AlberoArchivio *AlberoCorrente() = 0;
    // What the search walks: the current service's table, its scroll handler run afterwards.
    virtual ArchivioRicerca ArchivioDaCercare();
    // Once, at the first show, after the common key and wheel handlers are attached.
    virtual void FormShow() {}
    // After a verb changed the rows (selection mode counts its choices here).
    virtual void DopoVerbo() {}

    void showEvent(QShowEvent *event) override;
    void done(int result) override;  // pending edits posted

    // The tree of an archive table: the first line of DESCRIZIONEBREVE (or of the field given),
    // no header, a picture by TIPO; an item dropped onto a category takes it as parent.
    ui::DbTreeList *CreaAlbero(QWidget *genitore, ui::DataSource *sorgente,
                               const QString &campoDescrizione = QStringLiteral("DESCRIZIONEBREVE"));
    // The panel of the tree at the dialog's left: its title, the "OPERAZIONI" button above the
    // tree of the archive table; its layout, to add below the tree.
    QVBoxLayout *CreaPannelloAlbero(QWidget *pannello, ui::DataSource *sorgente, QPushButton *&operazioni,
                                    ui::DbTreeList *&albero);
    // The foot of the dialog, right aligned: "Appendi", hidden until selection mode shows it,
    // which runs `appendi` as a verb, and "Chiudi".
    void CreaPulsantiPiede(QBoxLayout *layout, QPushButton *&appendi, QPushButton *&chiudi,
                           const std::function<void()> &azioneAppendi);
    // The menu of the verbs on the tree (right click and shortcuts) and on the button, which
    // pops it up just below itself.
    ui::PopupMenu *CreaMenuAlbero(const VociAlberoArchivio &voci, ui::DbTreeList *albero, QPushButton *operazioni);
    // Selection mode on the tree: no pictures, a box ticked by the item's choice; a click on
    // the box, a double click or the Space key toggles the item and counts nSelezionati.
    void ImpostaSelezione(ui::DbTreeList *albero);
    // The code field: read only, with a hand cursor, never focused; a double click changes the
    // code (not in selection mode).
    void ImpostaCampoCodice(ui::DbLineEdit *codice);
    // A post of the table hands "VERO" back.
    void SegnaRisultato(db::Table &tabella);
    // Read-only shared archives: said once, in the caption too, and every bound control of the
    // dialog takes no typing.
    void ApplicaSolaLettura();

    db::TableOwner Proprietario;

private:
    void CommutaSelezione(ui::DbTreeList *albero);
    bool mostrata_ = false;
};
