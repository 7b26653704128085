/*
 * Drives the SEFAZ panel's widgets from a state object and guards its buttons and the wait cursor
 * against repeated or nested calls. Exibe paints one state at a time; CursorEspera and Ocupado
 * remember what they changed so that the closing call can undo it.
 */
#include "src/invoice_entry/PainelSefazQt.h"

#include "platform/ui/EventRouting.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace korva::nota_entrada {

namespace {

QColor CorDe(EstadoPainelSefaz::Cor cor, const QWidget& w)
{
    switch (cor) {
    case EstadoPainelSefaz::Cor::Preta: return Qt::black;
    case EstadoPainelSefaz::Cor::Vermelha: return Qt::red;
    case EstadoPainelSefaz::Cor::Azul: return Qt::blue;
    case EstadoPainelSefaz::Cor::Fundo: return w.palette().color(QPalette::Button);
    case EstadoPainelSefaz::Cor::Texto: break;
    }
    // Texto ends here, as would a value the switch does not name.
    return w.palette().color(QPalette::WindowText);
}

}  // namespace

void PainelSefazQt::Exibe(const EstadoPainelSefaz& Estado)
{
    c_.rotulo->setText(Estado.texto);
    QPalette paleta = c_.rotulo->palette();
    // The colour comes from the panel because this call overwrites the label's own WindowText.
    paleta.setColor(QPalette::WindowText, CorDe(Estado.cor, *c_.painel));
    c_.rotulo->setPalette(paleta);
    c_.rotulo->setVisible(Estado.rotuloVisivel);
    c_.iconeOk->setVisible(Estado.iconeOk);
    c_.iconeErro->setVisible(Estado.iconeErro);
    // Paints at once, so the text shows even if the caller then blocks the event loop.
    c_.rotulo->repaint();
}

void PainelSefazQt::MostraPainel(bool Visivel) { c_.painel->setVisible(Visivel); }

// Tests isHidden because isVisible would also be false while the parent window is not shown.
bool PainelSefazQt::PainelVisivel() const { return !c_.painel->isHidden(); }

void PainelSefazQt::HabilitaBotoes(bool Habilitados)
{
    c_.consulta->setEnabled(Habilitados);
    c_.sincroniza->setEnabled(Habilitados);
}

void PainelSefazQt::CursorEspera(bool Espera)
{
    // Qt stacks override cursors, so a repeated call must not push or pop a second time.
    if (Espera == espera_)
        return;
    espera_ = Espera;
    if (Espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void PainelSefazQt::Ocupado(bool Ocupado)
{
    if (Ocupado) {
        // Only the outermost call saves the button states; a nested one would save them as already
        // disabled.
        if (ocupado_++ > 0)
            return;
        consultaAntes_ = c_.consulta->isEnabled();
        sincronizaAntes_ = c_.sincroniza->isEnabled();
        c_.consulta->setEnabled(false);
        c_.sincroniza->setEnabled(false);
        return;
    }
    if (ocupado_ == 0 || --ocupado_ > 0)
        return;
    c_.consulta->setEnabled(consultaAntes_);
    c_.sincroniza->setEnabled(sincronizaAntes_);
}

TemporizadorSefazQt::TemporizadorSefazQt(std::function<void()> AoDisparar)
{
    timer_.setInterval(kIntervaloTemporizadorSefazMs);
    platform::ui::On(&timer_, &QTimer::timeout, std::move(AoDisparar));
}

}  // namespace korva::nota_entrada
