#pragma once

#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace teste_nota_entrada {

// The older list on the reference rows, with both registers switched on
// (the unified switch at 2), and its detail opened on one invoice while a
// test body runs.
class TelaAntigaFixture : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        Executa("UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 2");
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1), ('postgres', 2)");
    }

    void TearDown() override
    {
        delete lista_;
        lista_ = nullptr;
        NotaEntradaFixture::TearDown();
    }

    TF_Nota_Entrada& Lista()
    {
        if (!lista_) {
            lista_ = platform::ui::CreateForm<TF_Nota_Entrada>(nullptr);
            lista_->Show();
        }
        return *lista_;
    }

    // The list rerun on every situation of company 1 since the year began.
    TF_Nota_Entrada& ListaCompleta()
    {
        auto& lista = Lista();
        lista.DataInicialEd->setText("01/01/2026");
        lista.b_executaClick();
        return lista;
    }

    using Corpo = std::function<void(TF_Nota_Entrada_Detalhe&)>;

    // "&Altera" on the stored invoice; the dialog closes with Cancel unless the body closed it.
    void Altera(platform::ui::testing::ScriptedDialogs& dialogos, qint64 chave, Corpo corpo)
    {
        auto& lista = ListaCompleta();
        ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", chave)) << chave;
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe>([corpo](TF_Nota_Entrada_Detalhe& d) {
            corpo(d);
            Descarta(d);
            return platform::ui::mrCancel;
        });
        lista.B_AlteraClick();
    }

    // "&Novo" on the list.
    void Novo(platform::ui::testing::ScriptedDialogs& dialogos, Corpo corpo)
    {
        auto& lista = ListaCompleta();
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe>([corpo](TF_Nota_Entrada_Detalhe& d) {
            corpo(d);
            Descarta(d);
            return platform::ui::mrCancel;
        });
        lista.B_NovoClick();
    }

    // What the body left typed is dropped, so closing asks nothing of it.
    static void Descarta(TF_Nota_Entrada_Detalhe& d)
    {
        auto& cabecalho = d.CabecalhoNota();
        if (!d.isVisible() || !cabecalho.Active())
            return;
        if (cabecalho.State() == platform::db::DataSetState::Edit
            || cabecalho.State() == platform::db::DataSetState::Insert)
            cabecalho.Cancel();
        if (cabecalho.UpdatesPending())
            cabecalho.CancelUpdates();
    }

    static platform::db::Field* Campo(TF_Nota_Entrada_Detalhe& d, const char* nome)
    {
        return d.CabecalhoNota().FieldByName(QLatin1String(nome));
    }

    static bool AbaVisivel(QTabWidget* abas, const char* nome)
    {
        QWidget* pagina = abas->findChild<QWidget*>(QLatin1String(nome));
        return pagina && abas->isTabVisible(abas->indexOf(pagina));
    }

    TF_Nota_Entrada* lista_ = nullptr;
};

}  // namespace teste_nota_entrada
