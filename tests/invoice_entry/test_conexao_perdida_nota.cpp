// The server ends the session under an open invoice window: the clerk is told
// once, in Portuguese, by the error window (which asks the dead session
// nothing), and the window still closes, its edits dropped.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/U_Erro.h"
#include "tests/support/SessaoEncerrada.h"

#include <QPlainTextEdit>
#include <QToolButton>

using namespace teste_nota_entrada;
using platform::ui::ModalResult;

namespace {

class ConexaoPerdidaNota : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // As the library's DBSync routes them.
        platform::ui::Application::Instance().OnException = [](QObject* sender, const std::exception& erro) {
            F_Erro->Translate(sender, erro);
        };
    }
    void TearDown() override
    {
        platform::ui::Application::Instance().OnException = nullptr;
        DetalheAbertoFixture::TearDown();
    }
};

TEST_F(ConexaoPerdidaNota, UmaMensagemEAJanelaFechaSemGravar)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    GravaNota(1);
    auto& lista = Lista();
    QStringList mensagens;
    QStringList tecnicas;
    bool fechou = false;
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 1));
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        lista.Q_Nota_Entrada.Edit();
        lista.Q_Nota_Entrada.FieldByName("OBSERVACOES")->SetAsString("alterada");
        korva::test::EncerraSessao(Data_Base());

        dialogos->AnswerModal<TF_Erro>([&](TF_Erro& erro) {
            mensagens << erro.Memo1->toPlainText();
            tecnicas << erro.sMensagemTecnica;
            return platform::ui::mrOk;
        });
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        d.B_Sair->click();
        fechou = !d.IsShowingModal();
        return platform::ui::mrCancel;
    });
    // The list's own refresh after the window fails for the same reason, unseen.
    platform::ui::RunGuarded(&lista, [&] { lista.B_AlteraClick(); });

    EXPECT_TRUE(fechou);
    EXPECT_EQ(mensagens, QStringList{platform::EConexaoPerdida::Mensagem()});
    ASSERT_EQ(tecnicas.size(), 1);
    // What the server said stays for "Copiar informações técnicas".
    EXPECT_FALSE(tecnicas[0].isEmpty());
    EXPECT_FALSE(dialogos->Texts().contains("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(korva::test::QueryValue("SELECT coalesce(observacoes, '-') FROM korva_mat.nota_entrada"
                                      " WHERE sequencial_nota_entrada = 1"),
              "-");
}

}  // namespace
