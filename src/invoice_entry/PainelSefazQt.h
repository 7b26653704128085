/*
 * Qt versions of the SEFAZ panel and timer interfaces, so that the code using those interfaces
 * need not know the widgets. The panel works on controls handed to it, and the timer owns its
 * QTimer.
 */
#pragma once

#include "src/invoice_entry/ConsultaSefazChave.h"

#include <QTimer>

class QLabel;
class QToolButton;
class QWidget;

namespace korva::nota_entrada {

// The panel beside the key in the detail window.
class PainelSefazQt : public PainelSefaz {
public:
    // Plain pointers that are used without a null check and not deleted here, so the widgets must
    // be set and must outlive the panel.
    struct Controles {
        QWidget* painel;
        QLabel* rotulo;
        QToolButton* iconeOk;
        QToolButton* iconeErro;
        QToolButton* consulta;
        QToolButton* sincroniza;
    };
    explicit PainelSefazQt(const Controles& controles) : c_(controles) {}

    void Exibe(const EstadoPainelSefaz& Estado) override;
    void MostraPainel(bool Visivel) override;
    bool PainelVisivel() const override;
    void HabilitaBotoes(bool Habilitados) override;
    void CursorEspera(bool Espera) override;
    void Ocupado(bool Ocupado) override;

private:
    Controles c_;
    bool espera_ = false;
    // Depth of nested Ocupado calls; the two saved states below have meaning only while it is
    // above 0.
    int ocupado_ = 0;
    bool consultaAntes_ = false;
    bool sincronizaAntes_ = false;
};

// TimerSefaz on a Qt timer.
class TemporizadorSefazQt : public TemporizadorSefaz {
public:
    // Sets the interval and the handler but does not start; ticks begin with Inicia and repeat
    // until Para.
    explicit TemporizadorSefazQt(std::function<void()> AoDisparar);
    void Inicia() override { timer_.start(); }
    void Para() override { timer_.stop(); }
    bool Ativo() const override { return timer_.isActive(); }
    QTimer& Timer() { return timer_; }

private:
    QTimer timer_;
};

}  // namespace korva::nota_entrada
