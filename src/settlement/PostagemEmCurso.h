#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

namespace korva::liquidacao {

// A post while it runs: its buttons are disabled and come back as they were
// when it ends, however it ends; `emCurso` is true meanwhile, so a click
// that reaches the handler by another way (a key, a menu item, a dialog the
// run shows) finds the post busy and does nothing.
//
//     if (postando_) return;
//     PostagemEmCurso emCurso(postando_, {B_OK});
class PostagemEmCurso {
public:
    PostagemEmCurso(bool& emCurso, std::initializer_list<QWidget*> botoes) : emCurso_(emCurso)
    {
        emCurso_ = true;
        for (QWidget* botao : botoes) {
            if (!botao)
                continue;
            botoes_.emplace_back(botao, botao->isEnabled());
            botao->setEnabled(false);
        }
    }
    ~PostagemEmCurso()
    {
        for (auto& [botao, habilitado] : botoes_)
            if (botao)
                botao->setEnabled(habilitado);
        emCurso_ = false;
    }
    PostagemEmCurso(const PostagemEmCurso&) = delete;
    PostagemEmCurso& operator=(const PostagemEmCurso&) = delete;

private:
    bool& emCurso_;
    std::vector<std::pair<QPointer<QWidget>, bool>> botoes_;
};

}  // namespace korva::liquidacao
