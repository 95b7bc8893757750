/*
 * Routes messages and questions to one replaceable sink, reached through a pointer shared by the
 * whole process. Until another sink is installed, texts go to the log and each question gets the
 * answer of a dismissed box. The button helpers hold the rules of the boxes: which buttons a kind
 * has, which one Escape presses and which one starts with the focus.
 */
#include "common/message_sink.h"

#include <QDebug>

namespace {

class LogSink : public MessageSink {
public:
    void show(MessageKind kind, const QString &text) override
    {
        qWarning().noquote() << (kind == MessageKind::Error ? "Errore:" : "Messaggio:") << text;
    }
    Button ask(ConfirmKind kind, const QString &text, Button) override
    {
        qWarning().noquote() << "Conferma senza risposta:" << text;
        return escapeButtonOf(kind);
    }
    bool askText(const QString &, const QString &prompt, QString &) override
    {
        qWarning().noquote() << "Richiesta senza risposta:" << prompt;
        return false;
    }
};

LogSink logSink;
// Never null: it starts at the log sink and setMessageSink replaces nullptr with it, so
// messageSink() can dereference it unchecked.
MessageSink *current = &logSink;

} // namespace

MessageSink *setMessageSink(MessageSink *sink)
{
    MessageSink *previous = current;
    current = sink ? sink : &logSink;
    return previous;
}

MessageSink &messageSink()
{
    return *current;
}

std::vector<Button> buttonsOf(ConfirmKind kind)
{
    switch (kind) {
    case ConfirmKind::OkCancel:
        return {Button::Ok, Button::Cancel};
    case ConfirmKind::YesNo:
        return {Button::Yes, Button::No};
    case ConfirmKind::YesNoCancel:
        break;
    }
    return {Button::Yes, Button::No, Button::Cancel};
}

Button escapeButtonOf(ConfirmKind kind)
{
    // A Yes/No box has no Cancel button, so No stands in for it.
    return kind == ConfirmKind::YesNo ? Button::No : Button::Cancel;
}

namespace {
struct NomiPulsante {
    const char *caption;
    const char *internal;
};
// in the order of Button
constexpr NomiPulsante kNomi[] = {{"OK", "OK"}, {"Annulla", "Cancel"}, {"&Si", "Yes"}, {"&No", "No"}};
} // namespace

QString captionOf(Button button)
{
    return QString::fromLatin1(kNomi[int(button)].caption);
}

QString internalNameOf(Button button)
{
    return QString::fromLatin1(kNomi[int(button)].internal);
}

// Only the button's name is upper-cased, so `name` must already be: for YesNo, "NO" gives No,
// while "no" or "CANCEL" gives Yes, the first button.
Button focusedButton(ConfirmKind kind, const QString &name)
{
    const std::vector<Button> buttons = buttonsOf(kind);
    for (Button b : buttons)
        if (internalNameOf(b).toUpper() == name)
            return b;
    return buttons.front();
}
