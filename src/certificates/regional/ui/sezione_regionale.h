#pragma once
// The pieces the regional windows are built of: a page of a tab, and a section of it (a title
// panel above labelled controls bound to the window's record).

#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

class QFormLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ui {
class DataSource;
}

class SezioneRegionale {
public:
    SezioneRegionale(QVBoxLayout *pagina, const QString &titolo, ui::DataSource *origine, int larghezzaEtichette = 210);
    // A section headed by a control of its own (a check box that includes it) instead of a title.
    SezioneRegionale(QVBoxLayout *pagina, QWidget *intestazione, ui::DataSource *origine, int larghezzaEtichette = 210);

    // The control named "cxDB" + field, bound to the field, in a row with its caption.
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
    // Any widget in a row with its caption.
    void AggiungiRiga(const QString &etichetta, QWidget *w);
    QFormLayout *Righe() const { return righe_; }

private:
    ui::DataSource *origine_;
    QFormLayout *righe_;
    int larghezza_;
};

// A page for a tab: its sections one below the other, without margins.
QWidget *NuovaPaginaRegionale(const char *nome, QVBoxLayout *&layout);

// Where a regional export is saved: the choice a test installed in place of the dialog, else the
// save dialog with its filter (overwrite prompt, ".XML" added); empty when cancelled.
using SceltaFileRegionale = std::function<QString(const QString &cartella, const QString &proposto)>;
QString ScegliFileRegionale(const SceltaFileRegionale &sostituta, QWidget *parent, const QString &cartella,
                            const QString &proposto, const QString &filtro);
