#pragma once
// Answers the modal dialogs that the code under test opens (the declarant dialog, the suite's
// selector): while one of these objects lives, every modal dialog that appears is handed to the
// action (by default: cancelled) and its title is recorded. The dialogs run their own event loop,
// in which the polling timer keeps firing.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class RispostaModale {
public:
    using Azione = std::function<void(QDialog&)>;
    explicit RispostaModale(Azione azione = {}) : azione_(std::move(azione)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d == ultimo_ || !d->isVisible()) return;
            ultimo_ = d;
            // The same dialog ended and shown again is a new showing.
            if (!seguiti_.contains(d)) {
                seguiti_.insert(d);
                QObject::connect(d, &QDialog::finished, &timer_, [this, d] {
                    if (ultimo_ == d) ultimo_ = nullptr;
                });
            }
            titoli.push_back(d->windowTitle().toStdString());
            if (azione_)
                azione_(*d);
            else
                d->reject();
        });
        timer_.start(5);
    }
    std::vector<std::string> titoli;

private:
    Azione azione_;
    QTimer timer_;
    QPointer<QDialog> ultimo_;
    QSet<QDialog*> seguiti_;
};
