#pragma once
// " Associa generatore alle zone": the heated zones of the project, ticked when the list given
// holds their keys; "OK" gives back the ticked ones, "Tutte le zone" all of them.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class TTitoloPanelVel;

class TAssociaGeneratoreAllaZonaForm : public QDialog {
    Q_OBJECT
public:
    // The zones of the work folder; the title names the generator.
    TAssociaGeneratoreAllaZonaForm(const QString &cartellaLavoro, const QString &generatore, const QStringList &zone,
                                   QWidget *parent = nullptr);

    QStringList lista;  // the zone keys as decimal texts; replaced on OK and "Tutte le zone"
    bool lResult = false;

    TTitoloPanelVel *TitoloPanel = nullptr;
    QListWidget *cxCheckListBoxZONE = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonTUTTE = nullptr, *ButtonANNULLA = nullptr;

private:
    void Conferma(bool tutte);
};

// True when confirmed, with `zone` replaced by the chosen keys; false leaves it as it was.
bool ApriAssociaGeneratoreAllaZona(const QString &cartellaLavoro, const QString &generatore, QStringList &zone,
                                   QWidget *parent = nullptr);
