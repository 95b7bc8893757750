#pragma once
// The bulk edit of room elements ("Modifica elementi "): the values typed in a one-row working
// table are written, group by ticked group, into every element of the kind of the rooms.

#include "platform/ui/data_source.h"
#include "platform/db/table.h"

#include <QDialog>
#include <QStringList>
#include <exception>
#include <vector>

class QCheckBox;

class TModificaElementiForm : public QDialog {
    Q_OBJECT
public:
    // Kind 1 windows and doors, 2 walls, 3 floors; no room keys: the whole building.
    TModificaElementiForm(int nTipoElemento, const QString &cartellaLavoro, const QStringList &vani,
                          QWidget *parent = nullptr);
    ~TModificaElementiForm() override;

    // The groups' check boxes by their flag (GruppoModifica), those of the kind only.
    QCheckBox *Casella(unsigned gruppo) const;
    void Conferma();  // OK: writes, says so, closes
    std::exception_ptr Errore;  // a write that failed: the dialog closed without the message

private:
    int tipo_;
    QString cartella_;
    QStringList vani_;
    db::Table lavoro_;
    ui::DataSource dsLavoro_{&lavoro_};
    std::vector<std::pair<unsigned, QCheckBox *>> caselle_;
};

// Shows the dialog modally; a failed write reaches the caller.
void ApriModificaElementi(int nTipoElemento, const QString &cartellaLavoro, const QStringList &vani);
