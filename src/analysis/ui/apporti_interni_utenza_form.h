#pragma once
// "Apporti interni con valutazione adattata all'utenza": the reference tables of the internal
// gains of real use, for reading only. Residential zones (E1 (1) to E1 (3)) see the global gains
// of dwellings alone; any other category also the gains of the occupants and of the appliances,
// each on a tab.

#include <QDialog>

class QTabWidget;
class QTableWidget;

class TApportiInterniUtenzaForm : public QDialog {
    Q_OBJECT
public:
    explicit TApportiInterniUtenzaForm(const QString &categoria, QWidget *parent = nullptr);

    bool Residenziale() const { return residenziale_; }
    QTabWidget *PageControlAPPORTI = nullptr;
    QTableWidget *cxGridAPPORTIGLOBALI = nullptr, *cxGridAPPORTIOCCUPANTI = nullptr,
                 *cxGridAPPORTIAPPARECCHIATURE = nullptr;

private:
    void RiempiApportiGlobali();
    void RiempiApportiOccupanti();
    void RiempiApportiApparecchiature();
    bool residenziale_;
};

void ApriApportiInterniUtenza(const QString &categoria, QWidget *parent = nullptr);
