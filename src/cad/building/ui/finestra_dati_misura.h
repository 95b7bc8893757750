#pragma once
// The data windows of a measure completed in the drawing ("Computo: Vano", "Computo: Struttura",
// "Computo: Prospetto", "Computo: Parete", "Computo: Muro"): name, group, heights, number of
// openings and the way the surface is written, with the values computed from the outline.
// Shown without a modal loop, they set their result to -1 while shown; "&Salva" records the
// measure as a row of the drawing's measurement table (1), "&Annulla" records nothing and takes
// the outline drawn for the measure out of the drawing (0).

#include "cad/base/registro_cad.h"
#include "cad/building/dati_misura.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace cad {

class TFinInsDatiMisura : public QDialog {
    Q_OBJECT
public:
    // The window of a measurement state (4000, 4006, 4007, 4010, 4011).
    TFinInsDatiMisura(int stato, ContestoDisegno &ctx, const CartelleCAD &cartelle, QWidget *parent = nullptr);

    // Rooms, structures and elevations: the outline is the last area of the drawing, or, with
    // tag 2, the picked circle, arc or ellipse.
    void Prepara(int tag, const LuogoMisure &luogo);
    // Wall faces and walls: the side lengths (" + ", "; " between polylines), the handles of the
    // polylines ("§") and whether openings may be given.
    void MyShow(const QString &Lunghezze, const QString &Gestori, bool AbilitaFori);

    int Stato() const { return stato_; }
    QString Tipologia() const { return TipologiaStato(stato_); }
    // The row as the window would record it now; nothing, after a message, when a value typed
    // is not a number.
    std::optional<RigaMisura> Riga(bool avvisa = true);
    // The key of the row written for the measure (by "Edita..." or "&Salva"), 0 before.
    qint64 Chiave() const { return chiave_; }

    void SalvaClick();
    void AnnullaClick();
    void EditaClick();

    int Risultato = 0;  // -1 shown, 1 saved, 0 cancelled
    int Tag = -1;       // 2: the outline is an entity picked in the drawing
    std::function<void()> Rigenera;  // regenerates the drawing

    QComboBox *CBNome = nullptr;
    QComboBox *EditGRUPPO = nullptr;
    QLineEdit *EAltezza = nullptr, *ESpessore = nullptr;
    QSpinBox *ENumFori = nullptr;
    QRadioButton *RBRettangoli = nullptr, *RBTriangoli = nullptr, *RBErone = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *LSuperficie = nullptr, *LPerimetro = nullptr, *LSuperficiePareti = nullptr, *LVolume = nullptr;
    QPushButton *BEdita = nullptr, *BSalva = nullptr, *BAnnulla = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;  // Esc: as "&Annulla"
    void closeEvent(QCloseEvent *e) override;

private:
    bool area() const;
    MetodoFormula metodo() const;
    void aggiorna();  // the values and the calculation text after every change
    void chiudi();
    void riempiElenchi();

    int stato_;
    ContestoDisegno &ctx_;
    CartelleCAD cartelle_;
    LuogoMisure luogo_;
    std::vector<Punto3D> angoli_;
    std::optional<SuperficieMisura> curva_;
    QString lunghezze_, gestori_;
    qint64 identita_ = 0;
    qint64 chiave_ = 0;
};

// The windows by their kind, as the drawing window creates them.
class TFinInsDatiVano : public TFinInsDatiMisura {
public:
    TFinInsDatiVano(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p = nullptr);
};
class TFinInsDatiStrutt : public TFinInsDatiMisura {
public:
    TFinInsDatiStrutt(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p = nullptr);
};
class TFinInsDatiProsp : public TFinInsDatiMisura {
public:
    TFinInsDatiProsp(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p = nullptr);
};
class TFinInsDatiParete : public TFinInsDatiMisura {
public:
    TFinInsDatiParete(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p = nullptr);
};
class TFinInsDatiMuro : public TFinInsDatiMisura {
public:
    TFinInsDatiMuro(ContestoDisegno &ctx, const CartelleCAD &c, QWidget *p = nullptr);
};

// The window of the state; none for another state.
std::unique_ptr<TFinInsDatiMisura> CreaFinestraDati(int stato, ContestoDisegno &ctx, const CartelleCAD &cartelle,
                                                    QWidget *parent = nullptr);

// In the editors of the widget, Enter moves to the next control and Ctrl+Enter to the previous
// one; the key does nothing else.
void InvioComeTab(QWidget &finestra);

}  // namespace cad
