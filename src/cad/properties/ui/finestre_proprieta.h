#pragma once
// The property windows of points, lines (walls and fictitious walls too), circles, arcs,
// ellipses and texts: the three walk buttons "Succ." (default), "Prec." and "Chiudi", the
// layer, line-type, colour and frozen fields, the handle, and each kind's boxes and labels.
// Every number box is checked when it is left ("Valore non valido", the focus back).

#include "cad/properties/proprieta_ellisse.h"
#include "cad/properties/proprieta_entita.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QBoxLayout;
class QVBoxLayout;

namespace cad {

class FinestraProprieta : public QDialog {
    Q_OBJECT
public:
    FinestraProprieta(const ContestoDisegno &ctx, bool conTipoLinea, QWidget *parent = nullptr);

    // The caption and the walk buttons for that position among the selected.
    void ImpostaCammino(const QString &parola, int posizione, int selezionati, QChar top);
    void ImpostaComuni(const CampiComuni &c);
    CampiComuni LeggiComuni() const;
    void ColoreClick();

    QPushButton *SuccessivoButton, *PrecedenteButton, *ChiudiButton;
    QComboBox *Layer, *Tipolinea = nullptr;
    QToolButton *Colore;
    QCheckBox *Congelato;
    QLabel *LbGestore;

protected:
    // A number box on the form row with that label, checked by the rule when left.
    QLineEdit *casella(QFormLayout *righe, const char *nome, const char *etichetta,
                       RegolaCampo regola = RegolaCampo::Qualsiasi);
    QLabel *valore(QFormLayout *righe, const char *nome, const char *etichetta);
    // A group box of form rows, in the window's body or in that layout.
    QFormLayout *gruppo(const char *titolo, QBoxLayout *dove = nullptr);
    static void metti(QLineEdit *e, CampoNumero &c);
    static void leggi(const QLineEdit *e, CampoNumero &c);
    void mettiPunto(QLineEdit *e, QLineEdit *n, QLineEdit *q, CampiPunto &p);
    void leggiPunto(const QLineEdit *e, const QLineEdit *n, const QLineEdit *q, CampiPunto &p) const;

    const ContestoDisegno &ctx_;
    QVBoxLayout *corpo_;

private:
    std::int64_t colore_ = -1;
    CampiComuni comuni_;
};

class TFinInfoPunto : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoPunto(const ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaPunto &p);
    ProprietaPunto Leggi() const;
    QLineEdit *Est, *Nord, *Quota;
    QLabel *StilePunto;

private:
    ProprietaPunto dati_;
};

class TFinInfoLinea : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoLinea(const ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaLinea &p);
    ProprietaLinea Leggi() const;
    QLineEdit *Est1, *Nord1, *Quota1, *Est2, *Nord2, *Quota2;
    QLabel *Lunghezza2D, *Lunghezza3D, *Direzione, *Inclinazione, *DEst, *DNord, *DQuota;

private:
    ProprietaLinea dati_;
};

class TFinInfoCerchio : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoCerchio(const ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaCerchio &p);
    ProprietaCerchio Leggi() const;
    QLineEdit *Est, *Nord, *Quota, *Raggio;
    QLabel *Circonferenza, *Area;

private:
    ProprietaCerchio dati_;
};

class TFinInfoArco : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoArco(const ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaArco &p);
    ProprietaArco Leggi() const;
    QLineEdit *EstC, *NordC, *QuotaC, *Raggio, *AngIniz, *AngFin;
    QLabel *Est1, *Nord1, *Quota1, *Est2, *Nord2, *Quota2, *AngInt, *AngEst, *Corda, *Sviluppo;

private:
    ProprietaArco dati_;
};

class TFinInfoTesto : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoTesto(ContestoDisegno &ctx, QWidget *parent = nullptr);
    void Riempi(const ProprietaTesto &p);
    ProprietaTesto Leggi() const;
    void FonteButtonClick();
    QLineEdit *Est, *Nord, *Quota, *HTesto, *Angolo, *fdsx;
    QLabel *Stile;
    QPushButton *FonteButton;
    QPlainTextEdit *Testo;

private:
    ContestoDisegno &modificabile_;
    ProprietaTesto dati_;
};

// The ellipse window edits its record while it is open: every valid box left is stored at once
// and the boxes are filled again.
class TFinInfoEllisse : public FinestraProprieta {
    Q_OBJECT
public:
    explicit TFinInfoEllisse(ContestoDisegno &ctx, QWidget *parent = nullptr);
    int IL = -1;  // the index of the ellipse record
    void AggiornaDatiEllisse();
    void SalvaDatiEllisse();
    QLineEdit *EEstC, *ENordC, *EQuotaC, *ERapRaggi, *ERotaz, *ERaggioMag, *ERaggioMin, *EAngIniz, *EAngFin;
    QLabel *Est1, *Nord1, *Quota1, *Est2, *Nord2, *Quota2, *LAssMagX, *LAssMagY, *LAssMagZ, *LSviluppo, *LArea;

private:
    void esci(CampoEllisse campo);
    void leggiCaselle();
    ContestoDisegno &modificabile_;
    ProprietaEllisse dati_;
};

}  // namespace cad
