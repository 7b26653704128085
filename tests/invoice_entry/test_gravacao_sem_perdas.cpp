// Invoice 700 worked on by two clerks, and closings that are refused or fail
// half way: nothing of one clerk's work is lost, nothing half written.
#include "tests/invoice_entry/FechamentoFixture.h"

#include "tests/support/FalhaInjetada.h"

#include <QToolButton>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

const QString kAlterado = QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente.");

// Invoice 700 came back through bulletin 1: batch 1 is open, batch 2 was
// finished before by JOAO, batch 3 is another bulletin's. Reception 7001 of
// its goods was finished by MARIA; its title carries a note of its own.
const char* const kLadosDaNota = R"SQL(
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              sequencial_nota_entrada) VALUES (1, 10, 'I', 700), (2, 10, 'I', NULL);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (5, 10);
INSERT INTO korva_ven.lote_devolucao VALUES (1, 1, 5, NULL, NULL),
    (2, 1, 5, TIMESTAMP '2026-01-05 08:00:00', 'JOAO'), (3, 2, 5, NULL, NULL);
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, data_fim_processo,
                                        usuario_fim_processo)
    VALUES (7001, 700, '1', TIMESTAMP '2026-01-04 17:30:00', 'MARIA');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, observacao, origem,
                                    situacao_aprovacao)
    VALUES (1, 700, %1, 'D', 'N');
)SQL";

class GravacaoSemPerdasTest : public FechamentoFixture {
protected:
    void SetUp() override
    {
        FechamentoFixture::SetUp();
        Executa("TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.recepcao_produto");
        GravaNota(700);
        Item(700, 1, "10", "10");
    }

    platform::db::Field* Campo(const char* nome) { return Lista().Q_Nota_Entrada.FieldByName(QLatin1String(nome)); }

    // Batches, reception and title note as stored, one text.
    QString Lados()
    {
        return Valor("SELECT string_agg(id_lote_devolucao || ':' || coalesce(to_char(data_fim_processo, "
                     "'YYYY-MM-DD HH24:MI'), '-') || ':' || coalesce(usuario_fim_processo, '-'), ' ' ORDER BY "
                     "id_lote_devolucao) FROM korva_ven.lote_devolucao")
               + " | "
               + Valor("SELECT to_char(data_fim_processo, 'YYYY-MM-DD HH24:MI') || ':' || usuario_fim_processo "
                       "FROM korva_ven.recepcao_produto WHERE id_recepcao_produto = 7001")
               + " | " + Valor("SELECT observacao FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1");
    }

    QString Gravada(const char* colunas)
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', %1) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 700")
                         .arg(QLatin1String(colunas)));
    }

    // The save of the open window, expected to be refused; its message.
    QString GravacaoRecusada(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.Ganchos.ValidaNota = nullptr;
        d.Ganchos.ConferirNota = nullptr;
        try {
            d.B_GravaClick();
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return {};
    }
};

// Clerk B saves observation and volumes while A has the invoice open; A
// saves the plate: refused with the message, B's values stay, A's window
// stays open with the plate typed.
TEST_F(GravacaoSemPerdasTest, GravacaoSobreNotaQueOutroUsuarioGravouERecusada)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Executa("UPDATE korva_mat.nota_entrada SET observacoes = 'de B', quantidade_volumes = 9 "
                "WHERE sequencial_nota_entrada = 700");
        Campo("PLACA_VEICULO")->SetAsString(QStringLiteral("BBB2222"));
        EXPECT_TRUE(GravacaoRecusada(d).startsWith(kAlterado + QStringLiteral(" Alterado por: ")));
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(Campo("PLACA_VEICULO")->AsString(), "BBB2222");
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
    });
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes, coalesce(placa_veiculo, '-')"), "de B|9.000|-");
}

// B closed the invoice meanwhile: A's stale save neither reopens it nor
// clears who wrote it off.
TEST_F(GravacaoSemPerdasTest, GravacaoAntigaNaoReabreNotaFechadaPorOutroUsuario)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F', usuario_baixa_divergencia = 'JOANA' "
                "WHERE sequencial_nota_entrada = 700");
        Campo("PLACA_VEICULO")->SetAsString(QStringLiteral("CCC3333"));
        EXPECT_TRUE(GravacaoRecusada(d).startsWith(kAlterado));
        dialogos->Answer(mrNo);
    });
    EXPECT_EQ(Gravada("situacao, usuario_baixa_divergencia, coalesce(placa_veiculo, '-')"), "F|JOANA|-");
}

// A reopen refused because the titles were approved changes no stamp and
// no note: every check runs before the first write.
TEST_F(GravacaoSemPerdasTest, ReaberturaRecusadaNaoMexeEmCarimboNemNota)
{
    Executa(QString::fromLatin1(kLadosDaNota).arg("'Parcela 1 [Itens: Boi gordo]'"));
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F', usuario_baixa_divergencia = 'MARIA' "
            "WHERE sequencial_nota_entrada = 700;"
            "UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A';"
            "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
            "INSERT INTO korva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador) "
            "VALUES (1, 0, 0)");
    const QString antes = Lados();
    ASSERT_EQ(antes, "1:-:- 2:2026-01-05 08:00:JOAO 3:-:- | 2026-01-04 17:30:MARIA | Parcela 1 [Itens: Boi gordo]");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_EQ(d.b_conferir_nota->text(), "&Reabrir Nota");
        d.b_conferir_nota->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{"Os títulos a pagar dessa nota já passaram por aprovação financeira! "
                                                 "Por favor efetue o cancelamento da aprovação para depois reabrir a "
                                                 "nota!"});
    });
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 0");
    EXPECT_EQ(Lados(), antes);
    EXPECT_EQ(Gravada("situacao, usuario_baixa_divergencia"), "F|MARIA");
}

// The confirmation to the tax authority goes only once every check passed:
// a close refused for a later check sends nothing.
TEST_F(GravacaoSemPerdasTest, FechamentoRecusadoNaoManifestaANota)
{
    const QString chave = "51260311222333000181550010000007001000007001";
    Executa(QStringLiteral("TRUNCATE korva_nfe.historico_manifesto; "
                           "UPDATE korva_mat.nota_entrada SET especie = 'NFE', chave_acesso_nfe = '%1', "
                           "data_emissao = NULL; UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 1; "
                           "INSERT INTO korva_fis.mde_consultaretorno (chave, situacao_nfe) VALUES ('%1', 'Autorizada')")
                .arg(chave));
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.b_conferir_nota->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{"Data de Emissão deve ser preenchida! "});
    });
    Executa("UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.historico_manifesto"), "0");
    EXPECT_EQ(Gravada("situacao"), "A");
}

// A close that fails on a side step (the titles' note refused) or on the
// final save, and a reopen that fails on its final save: every batch,
// reception and note as before, the invoice in its situation.
TEST_F(GravacaoSemPerdasTest, FechamentoQueFalhaDeixaTudoComoEstava)
{
    const struct {
        const char* nome;
        const char* situacao;
        const char* tabela;
        const char* condicao;
    } casos[] = {
        {"close, the titles' note refused", "A", "korva_fin.titulo_pagar", "true"},
        {"close, the final save refused", "A", "korva_mat.nota_entrada", "NEW.situacao = 'F'"},
        {"reopen, the final save refused", "F", "korva_mat.nota_entrada", "NEW.situacao = 'A'"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa("TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.recepcao_produto, korva_ven.lote_devolucao, "
                "korva_fin.titulo_pagar, korva_mat.nota_saida");
        Executa(QString::fromLatin1(kLadosDaNota).arg("'Parcela 1'"));
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1'").arg(QLatin1String(caso.situacao)));
        const QString antes = Lados();
        delete lista_;
        lista_ = nullptr;
        {
            korva::test::FalhaInjetada falha(Data_Base(), QLatin1String(caso.tabela), QLatin1String(caso.condicao));
            ScriptedDialogs dialogos;
            Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                d.b_conferir_nota->click();
                EXPECT_TRUE(dialogos->Texts().join(' ').contains(falha.Mensagem()))
                    << dialogos->Texts().join('|').toStdString();
                EXPECT_EQ(Campo("SITUACAO")->AsString(), QLatin1String(caso.situacao));
                EXPECT_EQ(d.Webhook.EnviaWebHooks, "N");
                if (caso.situacao[0] == 'F' || QByteArray(caso.condicao).contains("NEW.situacao"))
                    dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?": the save did not happen
            });
            delete lista_;
            lista_ = nullptr;
        }
        EXPECT_EQ(Lados(), antes);
        EXPECT_EQ(Gravada("situacao"), QLatin1String(caso.situacao));
    }
}

}  // namespace
}  // namespace teste_nota_entrada
