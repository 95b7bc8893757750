#pragma once
// One section of a page of the regional windows: its title panel above the labelled controls
// bound to the window's record, one control a row.

#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QFormLayout>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

class QPushButton;
class QVBoxLayout;

class SezioneCampi {
public:
    SezioneCampi(QVBoxLayout *pagina, const QString &titolo, ui::DataSource *origine, int larghezzaEtichette = 210);
    // A section headed by a control of its own (a check box that includes it) instead of a title.
    SezioneCampi(QVBoxLayout *pagina, QWidget *intestazione, ui::DataSource *origine, int larghezzaEtichette = 210);

    // The control named "cxDB" + field, bound to the field, after its caption; `dopo` (a unit,
    // a note) beside it on the same row.
    template <class Controllo>
    Controllo *Riga(const QString &etichetta, const QString &campo, Controllo *c, QWidget *dopo = nullptr)
    {
        Lega(c, campo);
        AggiungiRiga(etichetta, c, dopo);
        return c;
    }
    ui::DbLineEdit *Testo(const QString &etichetta, const QString &campo) { return Riga(etichetta, campo, new ui::DbLineEdit); }
    // Text rows, each a caption and its field.
    void Testi(std::initializer_list<std::pair<const char *, const char *>> righe);
    // A number checked as typed; `unita` (when given) beside it.
    ui::DbLineEdit *Numero(const QString &etichetta, const QString &campo, QLabel *unita = nullptr);
    // Several texts on one row after one caption ("CAP, Città, Prov.:").
    QList<ui::DbLineEdit *> TestiInRiga(const QString &etichetta, const QStringList &campi);
    // A choice among fixed values, each with its caption.
    ui::DbComboBox *Scelta(const QString &etichetta, const QString &campo,
                           std::initializer_list<std::pair<QVariant, const char *>> voci);
    // A list of texts that the field stores as they are.
    ui::DbComboBox *Elenco(const QString &etichetta, const QString &campo, const QStringList &voci);
    void Pulsante(QPushButton *p);
    // A read-only note across the section.
    void Nota(const QString &testo);

    QFormLayout *Righe() const { return righe_; }
    // The row last added stays in the form, hidden.
    void NascondiUltimaRiga();

    // Names the control "cxDB" + field and binds it to the field.
    template <class Controllo>
    void Lega(Controllo *c, const QString &campo)
    {
        c->setObjectName(QStringLiteral("cxDB") + campo);
        c->bind(origine_, campo);
    }

    // Any widget in a row after its caption; `dopo` (a unit, a note) beside it.
    void AggiungiRiga(const QString &etichetta, QWidget *c, QWidget *dopo = nullptr);

private:
    void AggiungiRiga(const QString &etichetta, QLayout *riga, QWidget *compagno);
    QLabel *Etichetta(const QString &testo, QWidget *compagno) const;

    ui::DataSource *origine_;
    QFormLayout *righe_;
    int larghezza_;
};

// A page of a tab control: a widget of that name with its sections one below the other.
QWidget *NuovaPaginaCampi(const char *nome, QVBoxLayout *&layout);
