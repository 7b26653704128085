#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Every change of a button's enabled state while the recorder lives: a post
// leaves {false, true} (off while it ran, on again after).
class EstadosDoBotao : public QObject {
public:
    explicit EstadosDoBotao(QWidget* botao) : botao_(botao) { botao->installEventFilter(this); }
    ~EstadosDoBotao() override
    {
        if (botao_)
            botao_->removeEventFilter(this);
    }

    QList<bool> estados;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == botao_ && evento->type() == QEvent::EnabledChange)
            estados << botao_->isEnabled();
        return false;
    }

private:
    QPointer<QWidget> botao_;
};
