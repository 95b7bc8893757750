#pragma once
// The one way the program talks to the user: information and error boxes, confirmations
// and the input box. The programs bind it to dialogs at start-up, tests to recorded answers.

#include <QString>
#include <vector>

enum class MessageKind { Information, Error };
enum class ConfirmKind { OkCancel, YesNo, YesNoCancel };
// Captions "OK", "Annulla", "&Si", "&No"; internal names "OK", "Cancel", "Yes", "No".
enum class Button { Ok, Cancel, Yes, No };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An error box is preceded by the default beep.
    virtual void show(MessageKind kind, const QString &text) = 0;
    // A box titled "Conferma" with the buttons of buttonsOf(kind), left to right; `focus`
    // has the focus (Enter presses it); Escape or closing the box press escapeButtonOf(kind).
    virtual Button ask(ConfirmKind kind, const QString &text, Button focus) = 0;
    // A one-line text proposed in `text`; true and the text typed on OK, false on cancel.
    virtual bool askText(const QString &title, const QString &prompt, QString &text) = 0;
};

// Installs the sink (not owned) and returns the previous one; nullptr installs the
// default, which writes the texts to the log and answers as if the box were closed.
MessageSink *setMessageSink(MessageSink *sink);
MessageSink &messageSink();

std::vector<Button> buttonsOf(ConfirmKind kind);
Button escapeButtonOf(ConfirmKind kind);
QString captionOf(Button button);
QString internalNameOf(Button button);
// The button of the box whose upper-case internal name equals `name`, else the first one
// ("SI" names none, so the first button keeps the focus).
Button focusedButton(ConfirmKind kind, const QString &name);
