/*
 * Gives a test the invoice list window and runs a body of checks inside the detail window opened
 * from it. The list is built on first use, so rows inserted before that moment are in its search.
 * Closing the detail with mrCancel ends the modal call and returns control to the test.
 */
#pragma once

#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>

namespace teste_nota_entrada {

// The list window, and the detail opened on one of its invoices with
// "&Altera" while a test body runs.
class DetalheAbertoFixture : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that never opened the list pass through
        // here too.
        delete lista_;
        lista_ = nullptr;
        NotaEntradaFixture::TearDown();
    }

    TF_Nota_Entrada_Novo& Lista()
    {
        if (!lista_) {
            lista_ = platform::ui::CreateForm<TF_Nota_Entrada_Novo>(nullptr);
            lista_->Show();
            for (QCheckBox* caixa : {lista_->CkbFechadas, lista_->CkbCanceladas, lista_->CkbDenegadas})
                caixa->setChecked(true);
            lista_->DataInicialEd->setText("01/01/2026");
            lista_->btnLocalizaClick();
        }
        return *lista_;
    }

    void Altera(platform::ui::testing::ScriptedDialogs& dialogos, qint64 chave,
                std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> corpo)
    {
        auto& lista = Lista();
        ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", chave)) << chave;
        // Registered before the click, because B_AlteraClick does not return until the modal
        // detail is answered.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([corpo](TF_Nota_Entrada_Detalhe_Novo& d) {
            corpo(d);
            return platform::ui::mrCancel;
        });
        lista.B_AlteraClick();
    }

    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

}  // namespace teste_nota_entrada
