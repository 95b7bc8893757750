#pragma once
// The program's message and confirmation boxes and its input box as Qt dialogs.

#include "common/message_sink.h"

class QtMessageSink : public MessageSink {
public:
    void show(MessageKind kind, const QString &text) override;
    Button ask(ConfirmKind kind, const QString &text, Button focus) override;
    bool askText(const QString &title, const QString &prompt, QString &text) override;
};

// Binds the message routines to the dialogs above; called once by each program at start.
void UsaMessaggiQt();
