#pragma once

#include <QPointer>
#include <QWidget>

// A button that posts is off while its post runs: the runs are synchronous,
// but a question or a dialog shown on the way spins an event loop in which a
// second click would start the same post again. On when the guard goes, on
// every path, unless it was off before.
class BotaoOcupado {
public:
    explicit BotaoOcupado(QWidget* botao) : botao_(botao), estava_(botao && botao->isEnabled())
    {
        if (botao_)
            botao_->setEnabled(false);
    }
    ~BotaoOcupado()
    {
        if (botao_ && estava_)
            botao_->setEnabled(true);
    }
    BotaoOcupado(const BotaoOcupado&) = delete;
    BotaoOcupado& operator=(const BotaoOcupado&) = delete;

private:
    QPointer<QWidget> botao_;
    bool estava_;
};
