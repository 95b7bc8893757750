#pragma once
// The two tick lists of the improvement measures: "Selezione interventi migliorativi" (the kinds
// to append, those already present greyed) and "Seleziona impianto termico" (one or more plants of
// the project). A node is ticked and unticked by a click on its box, a double click or the Space
// key; group and greyed nodes never change. "OK" is enabled while something is ticked and gives the ticked codes, each
// followed by ";", in the list's order; "Annulla" gives nothing.

#include <QDialog>
#include <QString>

class Pratica;
class QLabel;
class QPoint;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TElencoSpunteForm : public QDialog {
    Q_OBJECT
public:
    explicit TElencoSpunteForm(QWidget *parent = nullptr);

    QString cResult;
    int nSelezionati = 0;
    bool lNoMultiselezione = false;  // one node ticked at most

    QTreeWidget *cxTreeList = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    // Ticks or unticks the node, as a double click on it does.
    void CambiaSpunta(QTreeWidgetItem *nodo);
    static int Stato(const QTreeWidgetItem *nodo);
    static QString Codice(const QTreeWidgetItem *nodo);

protected:
    // A node of the list (a top node without a parent) with its picture and state.
    QTreeWidgetItem *AggiungiNodo(QTreeWidgetItem *padre, const QString &testo, const QString &codice, int icona, int stato);
    virtual void RiempiElenco() = 0;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void ImpostaStato(QTreeWidgetItem *nodo, int stato);
    // The tickable node whose box lies under the point of the list's viewport.
    QTreeWidgetItem *NodoDellaCasella(const QPoint &punto) const;
    QTreeWidgetItem *casellaPremuta_ = nullptr;
    void Conferma();
    bool riempito_ = false;
};

class TSelezioneInterventiMigliorativiForm : public TElencoSpunteForm {
    Q_OBJECT
public:
    explicit TSelezioneInterventiMigliorativiForm(QWidget *parent = nullptr);
    QString cTipiNonSelezionabili;

protected:
    void RiempiElenco() override;
};

class TSelezionaImpiantoForm : public TElencoSpunteForm {
    Q_OBJECT
public:
    TSelezionaImpiantoForm(Pratica &pratica, QWidget *parent = nullptr);
    Pratica &fPraticaForm;
    QString cIDImpiantiUsati;
    QString cTipoIntervento;  // shown above the list; empty hides it
    QLabel *LabelTIPOINTERVENTO = nullptr;

protected:
    void RiempiElenco() override;
    void reject() override;
};

// The kinds chosen (codes each followed by ";"), empty when none or cancelled.
QString ApriSelezioneInterventiMigliorativi(const QString &nonSelezionabili, QWidget *parent = nullptr);
// The plants chosen (IDUNICO each followed by ";"), empty when none or cancelled.
QString ApriSelezionaImpianto(Pratica &pratica, const QString &impiantiNonSelezionabili, bool singolo,
                              const QString &didascalia, QWidget *parent = nullptr);
