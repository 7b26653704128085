#pragma once

#include <QAbstractButton>
#include <QPointer>

#include <initializer_list>
#include <utility>
#include <vector>

namespace korva::pagamento {

// A post, print or cheque run under way: its buttons are off until it ends,
// however it ends, and come back as they were found. A second press that
// still reaches the handler while the run waits on a question is refused
// (Recusado), so nothing is posted or numbered twice.
class BotoesOcupados {
public:
    BotoesOcupados(bool& emCurso, std::initializer_list<QAbstractButton*> botoes) : emCurso_(emCurso)
    {
        if (emCurso_) {
            recusado_ = true;
            return;
        }
        emCurso_ = true;
        for (QAbstractButton* b : botoes)
            if (b) {
                estados_.emplace_back(b, b->isEnabled());
                b->setEnabled(false);
            }
    }

    ~BotoesOcupados()
    {
        if (recusado_)
            return;
        for (const auto& [botao, ligado] : estados_)
            if (botao)
                botao->setEnabled(ligado);
        emCurso_ = false;
    }

    BotoesOcupados(const BotoesOcupados&) = delete;
    BotoesOcupados& operator=(const BotoesOcupados&) = delete;

    bool Recusado() const { return recusado_; }

private:
    bool& emCurso_;
    bool recusado_ = false;
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> estados_;
};

}  // namespace korva::pagamento
