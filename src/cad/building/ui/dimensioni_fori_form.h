#pragma once
// The openings window of a measure ("Dimensioni"): the measure's openings, resized to its number
// of openings and editable in a list, the predefined sizes of the user's size file, and the small
// dialog that enters one predefined size. Only the window's "OK" writes anything back.

#include "cad/base/registro_cad.h"
#include "cad/building/dimensioni_fori.h"

#include <QDialog>

class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QGroupBox;

namespace cad {

// One predefined size: width, height and, when asked, thickness.
class TFinInsDimFori : public QDialog {
    Q_OBJECT
public:
    explicit TFinInsDimFori(QWidget *parent = nullptr);
    // Two fields (tags 0, 2, 5) or three (1, 4): sizes, positions and the thickness shown.
    void Forma(bool spessore);
    // Clears the flag and the three texts, focuses the first.
    void FormShow();
    // Checks the texts; stays open on the first that is not a number, with its text selected.
    void OKBtnClick();

    bool Salva = false;
    QString Voce;  // the entry made of the texts, once saved
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *Cornice = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
};

class TFinDimensioni : public QDialog {
    Q_OBJECT
public:
    explicit TFinDimensioni(const CartelleCAD &cartelle, QWidget *parent = nullptr);
    ~TFinDimensioni() override;

    // Prepares the working copy of the measure's openings (`numeroFori` rows) and shows the
    // window modally; answers whether "OK" wrote them back. False without showing when the size
    // file cannot be read (after a message).
    bool Mostra(const QString &titolo, int numeroFori, qint64 chiave, const LuogoMisure &luogo);

    // The handlers of the buttons and of the list of sizes.
    void Button1Click();   // "Aggiungi dimensione"
    void Button2Click();   // "Elimina dimensione"
    void PrelevaDimensione();  // the selected size into the current opening
    void OKBtnClick();
    void CancelBtnClick();

    QTableWidget *GrigliaFori = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *OKBtn = nullptr, *CancelBtn = nullptr;
    TFinInsDimFori *InsDimFori = nullptr;

private:
    // Writes the sizes and the openings when confirmed; drops the working copy in every case.
    void chiudi();
    std::vector<ForoMisura> foriGriglia() const;
    void riempiGriglia(const std::vector<ForoMisura> &fori);

    CartelleCAD cartelle_;
    ElencoFori elenco_;
    LuogoMisure luogo_;
    qint64 chiave_ = 0;
    QString fileDimensioni_;
    bool conferma_ = false;
};

}  // namespace cad
