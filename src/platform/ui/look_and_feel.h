#pragma once
// Look-and-feel painters: Qt styles that draw controls in a look of their own, registered by
// name so that a form can give its controls one of them.

#include <QProxyStyle>
#include <QString>

namespace ui {

class LookAndFeelPainter : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    virtual QString LookAndFeelName() const = 0;
    virtual int LookAndFeelStyle() const = 0;
};

// The registry does not own the painter; a painter destroyed is forgotten. A second painter of
// the same name replaces the first.
void registerLookAndFeelPainter(LookAndFeelPainter *painter);
void unregisterLookAndFeelPainter(const QString &name);
LookAndFeelPainter *lookAndFeelPainter(const QString &name);  // null when none has the name

} // namespace ui
