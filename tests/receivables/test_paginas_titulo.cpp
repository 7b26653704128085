// The database side of the detail window's further pages: the NF-e guard of
// boletos, the follow-up comments and the routines the pages call.
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/PaginaComentarios.h"
#include "src/receivables/PaginaHistorico.h"
#include "src/receivables/PaginaNegociacao.h"
#include "src/receivables/PaginaObservacoes.h"
#include "src/receivables/SQLPaginasTitulo.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/ui/data/DBDateEdit.h"

#include <QTabWidget>
#include <QToolButton>
#include <QCheckBox>
#include <QRadioButton>

#include <functional>

using namespace korva::titulo_receber;
using platform::ui::testing::ScriptedDialogs;
using platform::ui::mrCancel;
using platform::ui::mrNone;
using platform::ui::mrYes;
using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
using Acompanhamento = TF_Acompanhamento_Titulo_Receber;

namespace {

class PaginasTituloTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(R"SQL(
TRUNCATE korva_fin.relacionamento_titulo_receber, korva_mat.nota_saida, korva_nfe.nota_fiscal,
         korva_fin.comentario_titulo_receber, korva_ven.parametros_usuario_cobranca, korva_ven.parametros,
         korva_fin.transacao_titulo_receber, korva_fin.transacao_receber_pagar, korva_fin.transacao_liquidacao,
         korva_fin.carteira CASCADE;
)SQL");
        GravaTitulo(21, "DATE '2024-06-01'");
    }

    // Title 21 linked to an outgoing invoice whose NF-e 1234 is in `situacao`.
    void LigaNota(const char* situacao)
    {
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) VALUES (70, '%1', 1234);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (60, 70);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 21, 60);
)SQL")
                    .arg(QString::fromLatin1(situacao)));
    }

    // A comment of `usuario` written on day `dia` of May 2024 (keys far
    // above the sequence's).
    void ComentarioDe(int dia, const char* usuario)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, "
                               "sequencial_titulo_receber, comentario, data_ocorrencia, usuario) VALUES "
                               "(%1, 21, 'Cliente promete pagar', TIMESTAMP '2024-05-0%2 09:00', '%3')")
                    .arg(9000 + dia)
                    .arg(dia)
                    .arg(QString::fromLatin1(usuario)));
    }
};

TEST_F(PaginasTituloTest, NotaNaoAutorizadaRecusaOBoletoComONumero)
{
    LigaNota("P");
    ScriptedDialogs dialogos;
    EXPECT_THROW(VerificaSituacaoNota(21, false), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Só é possível visualizar o boleto se a Nota Fiscal 1234 estiver Autorizada! Por favor, verifique!")});
    try {
        VerificaSituacaoNota(21, true);
        ADD_FAILURE() << "sem tela, a recusa é um erro";
    } catch (const platform::EAbort&) {
        ADD_FAILURE() << "sem tela não há caixa";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1234 estiver Autorizada!"));
    }
    EXPECT_EQ(dialogos->Texts().size(), 1);
}

TEST_F(PaginasTituloTest, NotaAutorizadaOuSemNotaDeixaPassar)
{
    ScriptedDialogs dialogos;
    EXPECT_NO_THROW(VerificaSituacaoNota(21, false));
    LigaNota("A");
    EXPECT_NO_THROW(VerificaSituacaoNota(21, false));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(PaginasTituloTest, ComentarioNovoGravaOsOitoCamposENovoPrimeiro)
{
    ComentarioDe(1, "OUTRO");
    Comentario c = NovoComentario(21);
    EXPECT_EQ(c.usuario, QStringLiteral("POSTGRES"));
    EXPECT_EQ(c.dataOcorrencia, QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    c.comentario = QString(250, QLatin1Char('c'));
    c.dataProxOcorrencia = QDate(2024, 5, 20);
    const Comentario gravado = GravaComentario(c);
    EXPECT_TRUE(gravado.id.isValid());
    const auto lista = ComentariosDoTitulo(21);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].id.toLongLong(), gravado.id.toLongLong());
    EXPECT_EQ(lista[0].comentario.size(), 250);  // whole text stored, the grid cuts it
    EXPECT_EQ(lista[0].dataProxOcorrencia, QDate(2024, 5, 20));
    EXPECT_EQ(lista[1].usuario, QStringLiteral("OUTRO"));

    // Changing keeps the key and clears the next date when unset.
    Comentario alterado = lista[0];
    alterado.comentario = QStringLiteral("Pagou parte");
    alterado.dataProxOcorrencia = QDate();
    GravaComentario(alterado);
    EXPECT_EQ(Valor("SELECT comentario || '|' || coalesce(data_prox_ocorrencia::text, '-') FROM "
                    "korva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = " +
                    gravado.id.toString()),
              QStringLiteral("Pagou parte|-"));
}

TEST_F(PaginasTituloTest, FalhaAoGravarComentarioNaoGravaNada)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.comentario_titulo_receber"));
    Comentario c = NovoComentario(21);
    c.comentario = QStringLiteral("Ligar amanhã");
    EXPECT_THROW(GravaComentario(c), platform::Exception);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.comentario_titulo_receber"), QStringLiteral("0"));
}

TEST_F(PaginasTituloTest, SoOCriadorModificaOComentario)
{
    ComentarioDe(1, "OUTRO");
    ComentarioDe(2, "POSTGRES");
    const auto lista = ComentariosDoTitulo(21);
    ScriptedDialogs dialogos;
    EXPECT_TRUE(ConfereAlteracaoComentario(lista[0]));
    EXPECT_FALSE(ConfereAlteracaoComentario(lista[1]));
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(dialogos->Shown()[0].text,
              QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
}

TEST_F(PaginasTituloTest, ExclusaoSegueOsParametrosDeVenda)
{
    ComentarioDe(1, "OUTRO");
    ComentarioDe(2, "POSTGRES");
    Executa("INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) "
            "VALUES (1, 1, 0); INSERT INTO korva_ven.parametros_usuario_cobranca VALUES (1, 'POSTGRES')");
    const auto lista = ComentariosDoTitulo(21);
    ScriptedDialogs dialogos;
    EXPECT_FALSE(ConfereExclusaoComentario(lista[1], 1));  // another's stays
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                                         "\"Crédito e Cobrança\" nos Parâmetros de Vendas!")});
    ASSERT_TRUE(ConfereExclusaoComentario(lista[0], 1));
    ExcluiComentario(lista[0].id);
    EXPECT_EQ(Valor("SELECT string_agg(usuario, ',') FROM korva_fin.comentario_titulo_receber"), QStringLiteral("OUTRO"));

    // A collection user may delete others' once the company allows it.
    Executa("UPDATE korva_ven.parametros SET bo_permite_outros_excluir = 1");
    EXPECT_TRUE(ConfereExclusaoComentario(lista[1], 1));
    // Without parameters of the company nothing may be deleted.
    EXPECT_FALSE(ConfereExclusaoComentario(lista[1], 2));
}

TEST_F(PaginasTituloTest, TransacaoECarteiraAtualDoTitulo)
{
    EXPECT_EQ(Valor("SELECT coalesce(pkg_titulo_receber.codigo_transacao(21, 'CD')::text, '-')"), QStringLiteral("-"));
    Executa(R"SQL(
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, liquidada) VALUES (300, 1), (301, 1);
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao) VALUES (300), (301);
INSERT INTO korva_fin.transacao_titulo_receber VALUES (1, 300, 21), (2, 301, 21), (3, 301, 99);
INSERT INTO korva_fin.carteira (codigo_carteira, descricao) VALUES (9, 'Simples');
UPDATE korva_fin.especie_cobranca SET codigo_carteira = 9 WHERE id_especie_cobranca = 1;
)SQL");
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.codigo_transacao(21, 'CD')"), QStringLiteral("301"));
    EXPECT_EQ(Valor("SELECT coalesce(korva_fin.carteira_atual(21)::text, '-')"), QStringLiteral("-"));
    Executa("UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 1 WHERE sequencial_titulo_receber = 21");
    EXPECT_EQ(Valor("SELECT korva_fin.carteira_atual(21)"), QStringLiteral("9"));
}

// The comments page of the real detail window, over title 21.
class PaginaComentariosTest : public PaginasTituloTest {
protected:
    void SetUp() override
    {
        PaginasTituloTest::SetUp();
        lista_ = platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        auto& q = lista_->Q_Titulo_Receber;
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(21);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
    }

    void TearDown() override
    {
        delete lista_;
        PaginasTituloTest::TearDown();
    }

    // Runs `passo` on the detail window's comments page, entered by the user.
    void NaPagina(ScriptedDialogs& dialogos, const std::function<void(Detalhe&, PaginaComentarios&)>& passo)
    {
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsComentarios")));
            passo(d, *d.paginaComentarios);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    platform::db::Field* Campo21(const char* nome) { return lista_->Q_Titulo_Receber.FieldByName(QLatin1String(nome)); }

    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

TEST_F(PaginaComentariosTest, EntrarNaPaginaLeOsComentariosMaisNovosPrimeiro)
{
    ComentarioDe(1, "OUTRO");
    Executa("INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
            "comentario, data_ocorrencia, usuario) VALUES (9005, 21, repeat('x', 230), TIMESTAMP '2024-05-05 08:00', "
            "'POSTGRES'), (9006, 22, 'de outro título', TIMESTAMP '2024-05-06 08:00', 'POSTGRES')");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        ASSERT_EQ(p.Q_Comentario.RecordCount(), 2);
        EXPECT_EQ(p.Q_Comentario.FieldByName("USUARIO")->AsString(), QStringLiteral("POSTGRES"));
        EXPECT_EQ(p.Q_Comentario.FieldByName("COMENTARIO_GRADE")->AsString().size(), 200);
        EXPECT_EQ(p.Q_Comentario.FieldByName("COMENTARIO")->AsString().size(), 230);
        EXPECT_EQ(p.b_Mod_Comentario->toolTip(),
                  QStringLiteral("O comentário só poderá ser alterado pelo mesmo usuário que criou."));
    });
}

TEST_F(PaginaComentariosTest, ModificaDeOutroUsuarioRecusadoSemAbrirODialogo)
{
    ComentarioDe(1, "OUTRO");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) { p.b_Mod_Comentario->click(); });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!")});
    EXPECT_EQ(Valor("SELECT comentario FROM korva_fin.comentario_titulo_receber"), QStringLiteral("Cliente promete pagar"));
}

TEST_F(PaginaComentariosTest, AdicionaPeloDialogoGravaDoUsuarioComAData)
{
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        dialogos->AnswerModal<Acompanhamento>([&](Acompanhamento& a) {
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Acompanhamento de Cobrança"));
            EXPECT_FALSE(a.cbProximoAcompanhamento->isChecked());
            EXPECT_FALSE(a.edProximoAcompanhamento->isEnabled());
            a.cbProximoAcompanhamento->click();
            EXPECT_TRUE(a.edProximoAcompanhamento->isEnabled());
            a.MainTable->FieldByName("COMENTARIO")->SetAsString(QStringLiteral("Boleto reenviado"));
            a.MainTable->FieldByName("DATA_PROX_OCORRENCIA")->SetAsDateTime(QDateTime(QDate(2024, 5, 20), QTime()));
            a.B_Grava->click();
            return mrNone;
        });
        p.b_add_adiciona->click();
        EXPECT_EQ(p.Q_Comentario.RecordCount(), 1);
    });
    EXPECT_EQ(Valor("SELECT usuario || '|' || comentario || '|' || data_ocorrencia || '|' || data_prox_ocorrencia || '|' "
                    "|| sequencial_titulo_receber FROM korva_fin.comentario_titulo_receber"),
              QStringLiteral("POSTGRES|Boleto reenviado|2024-05-10 10:00:00|2024-05-20|21"));
}

TEST_F(PaginaComentariosTest, FalhaAoGravarNoDialogoNaoGravaNada)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.comentario_titulo_receber"));
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        dialogos->AnswerModal<Acompanhamento>([&](Acompanhamento& a) {
            a.MainTable->FieldByName("COMENTARIO")->SetAsString(QStringLiteral("Boleto reenviado"));
            try {
                a.B_Grava->click();
            } catch (const platform::Exception&) {
            }
            a.Cancela();
            return mrCancel;
        });
        p.b_add_adiciona->click();
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.comentario_titulo_receber"), QStringLiteral("0"));
}

TEST_F(PaginaComentariosTest, ExcluiOProprioComConfirmacao)
{
    ComentarioDe(1, "POSTGRES");
    Executa("INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) "
            "VALUES (1, 1, 0)");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        dialogos->Answer(mrYes);
        p.b_Del_comentario->click();
        EXPECT_TRUE(p.Q_Comentario.IsEmpty());
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.comentario_titulo_receber"), QStringLiteral("0"));
}

TEST_F(PaginaComentariosTest, HistoricoDoTituloBaixadoSemRecebimentoTemUmaLinhaBAI)
{
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-08 00:00', valor_recebido = 990, "
            "usuario_baixa = 'ANA' WHERE sequencial_titulo_receber = 21");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto& h = d.paginaHistorico->Q_Baixa;
        EXPECT_EQ(h.RecordCount(), 1);
        EXPECT_EQ(h.FieldByName("ESPECIE")->AsString(), QStringLiteral("BAI"));
        EXPECT_EQ(h.FieldByName("DOCUMENTO")->AsString(), QStringLiteral("T21"));
        EXPECT_EQ(h.FieldByName("VALOR")->AsDecimal(), platform::Decimal(1000));
        EXPECT_EQ(h.FieldByName("VALOR_LIQUIDO")->AsDecimal(), platform::Decimal(990));
        EXPECT_EQ(h.FieldByName("USUARIO")->AsString(), QStringLiteral("ANA"));
        EXPECT_EQ(h.FieldByName("CIFRA")->AsString(), QStringLiteral("R$"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, HistoricoComRecebimentoDeFaturaNaoRepeteOTitulo)
{
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-08 00:00', valor_recebido = 1000 "
            "WHERE sequencial_titulo_receber = 21; INSERT INTO korva_fin.recebimento_fatura VALUES (1, 21, 600), "
            "(2, 21, 400), (3, 22, 5)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto& h = d.paginaHistorico->Q_Baixa;
        EXPECT_EQ(h.RecordCount(), 2);
        for (h.First(); !h.Eof(); h.Next()) {
            EXPECT_EQ(h.FieldByName("ESPECIE")->AsString(), QStringLiteral("FAT"));
            EXPECT_EQ(h.FieldByName("SITUACAO")->AsString(), QStringLiteral("Aprovação"));
        }
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, NegociacaoMostraOBorderoDoTituloComOBancoEACarteiraAtual)
{
    Executa(R"SQL(
INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_banco, data_bordero) VALUES (5, 341, TIMESTAMP '2024-05-02 00:00');
INSERT INTO korva_fin.carteira (codigo_carteira, descricao) VALUES (9, 'Simples');
UPDATE korva_fin.especie_cobranca SET codigo_carteira = 9 WHERE id_especie_cobranca = 1;
UPDATE korva_fin.titulo_receber SET sequencial_bordero = 5, id_especie_cobranca = 1, retornado_carteira_cobranca = 1
 WHERE sequencial_titulo_receber = 21;
)SQL");
    lista_->Q_Titulo_Receber.Close();
    lista_->Q_Titulo_Receber.Open();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* pagina = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsNegociacao"));
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(pagina)));
        PaginaNegociacao& n = *d.paginaNegociacao;
        EXPECT_EQ(n.Q_Bordero.FieldByName("CARTEIRA")->AsString(), QStringLiteral("9 - Simples"));
        EXPECT_EQ(n.Q_Bordero.FieldByName("NOME_BANCO")->AsString(), QStringLiteral("341 - Itaú"));
        EXPECT_EQ(n.Q_Bordero.FieldByName("QTD_TITULOS")->AsInteger(), 1);
        EXPECT_TRUE(n.rbBanco->isChecked());
        EXPECT_FALSE(n.rbFactoring->isChecked());
        EXPECT_FALSE(n.cbRetornadoCarteira->isChecked());
        d.PageControl1->setCurrentWidget(pagina);
        EXPECT_TRUE(n.cbRetornadoCarteira->isChecked());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, SemBorderoNaoHaNegociacao)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* pagina = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsNegociacao"));
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(pagina)));
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// Lines typed on page "Observações", then the title saved (or not).
class PaginaObservacoesTest : public PaginaComentariosTest {
protected:
    void SetUp() override
    {
        PaginaComentariosTest::SetUp();
        Executa("TRUNCATE korva_fin.titulo_receber_observacao");
    }

    static void Linha(PaginaObservacoes& p, const char* dia, const char* valor)
    {
        p.b_add_pagar->click();
        if (dia)
            p.Q_Observacao.FieldByName("OBSERVACAO1")->SetAsString(QLatin1String(dia));
        p.Q_Observacao.FieldByName("OBSERVACAO2")->SetAsString(QStringLiteral("7001"));
        if (valor)
            p.Q_Observacao.FieldByName("OBSERVACAO4")->SetAsString(QLatin1String(valor));
        p.Q_Observacao.Post();
    }

    QString Linhas()
    {
        return Valor("SELECT coalesce(string_agg(observacao1 || ':' || observacao4, ',' ORDER BY observacao1), '-') "
                     "FROM korva_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = 21");
    }
};

TEST_F(PaginaObservacoesTest, LinhasGravadasComOTituloSemDiaOuValorDescartadas)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaObservacoes& p = *d.paginaObservacoes;
        Linha(p, "05", "150.25");
        Linha(p, nullptr, "10");
        Linha(p, "06", nullptr);
        EXPECT_EQ(p.Q_Observacao.RecordCount(), 1);
        // Cached until the title is saved.
        EXPECT_EQ(Linhas(), QStringLiteral("-"));
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Linhas(), QStringLiteral("05:150.25"));
}

TEST_F(PaginaObservacoesTest, FalhaAoGravarOTituloNaoGravaAsLinhas)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber_observacao"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Linha(*d.paginaObservacoes, "05", "150.25");
        Campo21("VALOR")->SetAsString(QStringLiteral("1200"));
        try {
            d.B_Grava->click();
        } catch (const platform::Exception&) {
        }
        EXPECT_TRUE(d.IsShowingModal());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    ASSERT_FALSE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(dialogos->Texts().last().contains(falha.Mensagem()));
    EXPECT_EQ(Linhas(), QStringLiteral("-"));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 21"),
              QStringLiteral("1000.00"));
}

TEST_F(PaginaObservacoesTest, ExcluiGravaNaHoraSemPergunta)
{
    Executa("INSERT INTO korva_fin.titulo_receber_observacao VALUES (900, 21, '05', '7001', '1', 10), "
            "(901, 21, '06', '7002', '1', 20)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaObservacoes& p = *d.paginaObservacoes;
        EXPECT_EQ(p.Q_Observacao.RecordCount(), 2);
        p.Q_Observacao.First();
        p.b_exclui_pagar->click();
        EXPECT_EQ(Linhas(), QStringLiteral("06:20.00"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Linhas(), QStringLiteral("06:20.00"));
}

}  // namespace
