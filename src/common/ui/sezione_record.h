#pragma once
// One section of a record window's page: a title panel above rows of a caption and a control
// bound to a field of the record, the captions in one column.

#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

class QFormLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

class SezioneRecord {
public:
    SezioneRecord(QVBoxLayout *pagina, const QString &titolo, ui::DataSource *origine, int larghezzaEtichette = 210);

    // The control bound to the field (its object name "cxDB" + field) under the caption.
    template <class Controllo>
    Controllo *Riga(const QString &etichetta, const char *campo, Controllo *c)
    {
        c->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        c->bind(origine_, QLatin1String(campo));
        AggiungiRiga(etichetta, c);
        return c;
    }
    ui::DbLineEdit *Testo(const QString &etichetta, const char *campo) { return Riga(etichetta, campo, new ui::DbLineEdit); }
    // Text rows, each a caption and its field.
    void Testi(std::initializer_list<std::pair<const char *, const char *>> righe);
    ui::DbLineEdit *Numero(const QString &etichetta, const char *campo);
    // A choice among fixed values, each with its caption.
    ui::DbComboBox *Scelta(const QString &etichetta, const char *campo,
                           std::initializer_list<std::pair<QVariant, const char *>> voci);
    // A list of texts that the field stores as they are.
    ui::DbComboBox *Elenco(const QString &etichetta, const char *campo, const QStringList &voci);
    void Pulsante(QPushButton *p);
    QFormLayout *Righe() const { return righe_; }

private:
    void AggiungiRiga(const QString &etichetta, QWidget *controllo);
    ui::DataSource *origine_;
    QFormLayout *righe_;
    int larghezza_;
};

// A page of sections: a widget with the object name and its vertical layout.
QWidget *NuovaPaginaRecord(const char *nome, QVBoxLayout *&layout);
