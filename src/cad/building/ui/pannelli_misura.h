#pragma once
// The small caption cells of the measurement windows: a coloured label cell set to the left of an
// edit, the same cell with a help button at its left end, and a bold centred badge naming the
// kind of record a page shows. Visual only; their version is the components' own.

#include <QLabel>
#include <QPointer>
#include <functional>

class QAction;
class QFrame;
class QToolButton;

namespace cad {

inline const QString kVersionePannelli = QStringLiteral("1.08a");

class TLabelPanelVel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Versione READ Versione WRITE setVersione)
public:
    // The caption is a blank followed by the name (a single blank without one).
    explicit TLabelPanelVel(QWidget *parent = nullptr, const QString &nome = QString());

    QString Versione() const { return kVersionePannelli; }
    void setVersione(const QString &) {}
};

class TLabelPanelHelpVel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Versione READ Versione WRITE setVersione)
    Q_PROPERTY(QString CaptionLabel READ CaptionLabel WRITE setCaptionLabel)
    Q_PROPERTY(QString Chiave READ Chiave WRITE setChiave)
public:
    explicit TLabelPanelHelpVel(QWidget *parent = nullptr, const QString &nome = QString());

    QString Versione() const { return kVersionePannelli; }
    void setVersione(const QString &) {}
    QString CaptionLabel() const;
    void setCaptionLabel(const QString &testo);
    QString Chiave() const { return chiave_; }
    void setChiave(const QString &chiave) { chiave_ = chiave; }

    // Raised by the help button, with the component as sender. Without it, a linked action runs.
    std::function<void(QObject *sender)> OnButtonClick;
    void setAzione(QAction *azione) { azione_ = azione; }
    // The help button's click.
    void PulsanteClick();

    QFrame *PanelLeft = nullptr;
    QFrame *Shape1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *PanelRight = nullptr;

private:
    QString chiave_;
    QPointer<QAction> azione_;
};

class TInfoPanelVel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Versione READ Versione WRITE setVersione)
public:
    explicit TInfoPanelVel(QWidget *parent = nullptr);

    QString Versione() const { return kVersionePannelli; }
    void setVersione(const QString &) {}
};

// The colour of the badge: red 240, green 202, blue 166.
QColor ColoreAlbicocca();

}  // namespace cad
