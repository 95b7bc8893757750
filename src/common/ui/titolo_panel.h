#pragma once
// The title panel that heads the sections of the data forms of both programs: a strip 21
// pixels high along the top of its parent, white bold letters 12 pixels high on the
// button-shadow colour, caption to the left.

#include <QLabel>

class TTitoloPanelVel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Versione READ Versione WRITE setVersione)
public:
    explicit TTitoloPanelVel(QWidget *parent = nullptr);
    TTitoloPanelVel(const QString &caption, QWidget *parent = nullptr);

    QString Versione() const { return QStringLiteral("1.08a"); }
    void setVersione(const QString &) {}  // the version is the component's own

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stendi();  // along the top of a parent without a layout
};
