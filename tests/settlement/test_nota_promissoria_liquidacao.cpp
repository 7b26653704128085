/*
 * Follows the settlement detail's promissory note from its query to the laid-out page. One test
 * runs the report's statement by itself for receipt 77 and compares the fields; the other runs the
 * "Imprime" handler and collects the texts of the previewed report. Both call validarTitulos(),
 * type an amount for settlement kind 10 and only then store the receipt, because its insert takes
 * the id of that kind's row. The two customers differ in having a city, which decides the place
 * printed on the note.
 */
#include "platform/report/PageItems.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "tests/settlement/TiposBaixaFixture.h"

using namespace platform::ui;
using platform::Decimal;

// The cash register's promissory note with the production wiring linked:
// the settlement detail's "Imprime" reaches the receivables' note.
namespace {

class OrigemNota : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

class NotaPromissoriaLiquidacaoTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE"));
        // City 7 may already exist, since the truncation above does not name this table; the
        // insert then leaves it as it is.
        Executa(QStringLiteral("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (7, 'Barretos', 'SP') "
                               "ON CONFLICT DO NOTHING"));
        Executa(QStringLiteral("UPDATE korva_fin.cliente SET id_cidade = 7, endereco = 'Rua A' WHERE codigo_cliente = 102"));
        Executa(QStringLiteral("UPDATE korva_fin.cliente SET id_cidade = NULL, endereco = 'Rua B' WHERE codigo_cliente = 100"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture is taken down.
        janela_.reset();
        TiposBaixaFixture::TearDown();
    }

    // A conversion receipt 77 on title 5001, 250.00 due on 15/07/2024, issued 10/05/2024.
    void GravaRecebimentoConversao()
    {
        // The row is built from the stored row of kind 10. Without one the SELECT is empty, and
        // nothing is inserted and no error raised, so call this after an amount was typed for that
        // kind.
        Executa(QStringLiteral(
            "INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
            "sequencial_titulo_receber, valor, codigo_empresa, data_vencimento, data_emissao) "
            "SELECT 77, id_transacao_tipo_baixa, 5001, 250, 1, DATE '2024-07-15', DATE '2024-05-10' "
            "FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 10"));
    }

    OrigemNota origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

// The note's statement: the emitting customer is taken over the title's
// customer, and a customer without a city gives "????" as the place.
TEST_F(NotaPromissoriaLiquidacaoTeste, NotaDaTransacaoTomaOEmitenteEOLugarDoCliente)
{
    janela_->validarTitulos();
    // Procura() turns the kind's code into the position that the panel's methods take. The 10,00
    // typed differs from the receipt's 250.00, so the two cannot be confused below.
    janela_->Painel_Tipos_Baixa->DigitaValor(janela_->Painel_Tipos_Baixa->Tipos().Procura(10), QStringLiteral("10,00"));
    GravaRecebimentoConversao();
    struct Caso {
        const char* emitente;
        const char* cliente;
        const char* emissao;
    };
    for (const Caso& c : {Caso{"102", "MERCADO DA SILVA", "Barretos/SP, 10/05/2024"},
                          Caso{"NULL", "SILVA CARNES LTDA", "????, 10/05/2024"}}) {
        SCOPED_TRACE(c.emitente);
        // The value is spliced in without quotes, so "NULL" becomes the SQL keyword: the title
        // then has no emitting customer and its own customer is used.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_cliente_emitente = %1 "
                               "WHERE sequencial_titulo_receber = 5001")
                    .arg(QLatin1String(c.emitente)));
        // A new report in each pass, so the query reads the title as just updated.
        TF_RRelatorioNotaPromissoria nota(Data_Base());
        auto& q = nota.Q_Relatorio;
        q.SQL().SetText(TF_RRelatorioNotaPromissoria::SQLNotaDaTransacao());
        q.ParamByName(QStringLiteral("id_transacao_recebimento"))->SetAsInteger(77);
        q.Open();
        // Stops here on an empty result, as the field checks below need a row.
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_EQ(q.FieldByName(QStringLiteral("razao_social_cliente"))->AsString(), QString::fromUtf8(c.cliente));
        // Place and date arrive from the query as one text, so a missing city shows inside it and
        // not as an empty field.
        EXPECT_EQ(q.FieldByName(QStringLiteral("data_emissao"))->AsString(), QString::fromUtf8(c.emissao));
        EXPECT_EQ(q.FieldByName(QStringLiteral("dia_vencimento"))->AsString(), QStringLiteral("15"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("valor"))->AsString(), QStringLiteral("250.00"))
            << "the receipt's amount, not the title's";
        EXPECT_EQ(q.FieldByName(QStringLiteral("numero_titulo"))->AsString(), QStringLiteral("T5001"));
    }
}

// "Imprime" of the real detail on a conversion row previews the note of that
// receipt, through the linked wiring (no double registered here).
TEST_F(NotaPromissoriaLiquidacaoTeste, ImprimeDoDetalheMostraANotaDoRecebimento)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int conversao = painel->Tipos().Procura(10);
    painel->DigitaValor(conversao, QStringLiteral("10,00"));
    GravaRecebimentoConversao();
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_cliente_emitente = 102 "
                           "WHERE sequencial_titulo_receber = 5001"));
    // The receipt was stored behind the panel, so the selection moves to another kind and back,
    // and the conversion row is entered anew with the receipt in place.
    painel->Seleciona(painel->Tipos().Procura(1));
    painel->Seleciona(conversao);

    QStringList textos;
    int previas = 0;
    // Registered before the click, because the preview is modal and must find its answer waiting.
    // The lambda writes to locals of this test, so it has to run before the test ends.
    dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        ++previas;
        auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
        EXPECT_NE(relatorio, nullptr);
        // EXPECT_NE does not stop the lambda, so the loop condition itself guards against a
        // document that is not a Report.
        for (int pagina = 0; relatorio && pagina < relatorio->PageCount(); ++pagina)
            for (const auto& item : relatorio->LaidOut(pagina).items)
                if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                    textos << texto->text;
        return platform::ui::mrCancel;
    });
    // The button's own enabling is the detail's (a panel with receipts leaves
    // it greyed); its handler is what it runs.
    janela_->B_ImprimeClick();
    // Without this check a handler that opened no preview would show up only as missing texts.
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join(QStringLiteral(" | ")).toStdString();
    // Items are joined with line breaks, so the name matches only if it stands whole inside one
    // text item.
    EXPECT_TRUE(textos.join(QStringLiteral("\n")).contains(QStringLiteral("MERCADO DA SILVA")))
        << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(textos.join(QStringLiteral("\n")).contains(QStringLiteral("Barretos/SP, 10/05/2024")))
        << textos.join(QStringLiteral(" | ")).toStdString();
}
