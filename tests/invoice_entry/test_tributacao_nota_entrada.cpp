// Tax lines of an incoming invoice: their generation from the items, the
// nature-of-operation check, manual lines and the other taxes.
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/OutraTributacaoNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

class TributacaoTest : public ItensNotaFixture {
protected:
    // Renders the tax lines of an invoice as one string, each as "tax/taxation/CFOP
    // base*rate=value origin", in a fixed order so that a whole set can be compared at once.
    QString Linhas(qint64 nota)
    {
        // In SQL, joining text with NULL gives NULL, and string_agg skips NULLs. Without the
        // coalesce a line with a null ORIGEM would vanish from the result, and a test could miss
        // that it was still there. The other columns have no such guard, so a null base or rate
        // hides its line.
        return Valor(QStringLiteral("SELECT string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' || "
                                    "codigo_natureza_operacao || ' ' || base_calculo || '*' || aliquota || '=' || "
                                    "imposto_creditado || ' ' || coalesce(origem, '-'), ', ' ORDER BY "
                                    "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, origem) "
                                    "FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
};

}  // namespace

TEST_F(TributacaoTest, UmaLinhaAutomaticaPorImpostoTributacaoECFOP)
{
    GravaNota(40);
    GravaItem(40, 1, "100", "base_calculo_icms = 100, valor_icms_nfe = 12, situacao_tributaria_ipi = '000', ipi = 5, "
                            "base_calculo_ipi = 100, valor_ipi_nfe = 5, situacao_tributaria_pis = '50', "
                            "aliquota_percentual_pis = 1.65, base_calculo_pis = 100, valor_pis_nfe = 1.65");
    // Shares tax, taxation, CFOP and rate with item 1 for ICMS and PIS, so the two merge: ICMS 100
    // + 50 = 150 and 12 + 6 = 18, PIS 1.65 + 0.83 = 2.48. It has no IPI data, which leaves the IPI
    // line with the values of item 1.
    GravaItem(40, 2, "50", "base_calculo_icms = 50, valor_icms_nfe = 6, situacao_tributaria_pis = '50', "
                           "aliquota_percentual_pis = 1.65, base_calculo_pis = 50, valor_pis_nfe = 0.83");
    // Exempt ICMS in another CFOP, with DIFAL.
    GravaItem(40, 3, "30", "codigo_situacao_tributaria = '040', codigo_natureza_operacao = 2101, "
                           "diferencial_aliquota = 6, base_diferencial_aliquota = 30, valor_diferencial_aliquota = 1.80");
    // A manual line stays; an automatic one, also with a null ORIGEM, goes.
    Executa("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
            "imposto_creditado, origem) VALUES (900, 40, 2, 2, 1101, 10, 0, 0, 'M'), "
            "(901, 40, 1, 1, 1101, 999, 0, 0, NULL), (902, 40, 1, 1, 1101, 999, 0, 0, 'A')");
    GeraTributacao(40);
    EXPECT_EQ(Linhas(40), "1/1/1101 150.00*12.0000=18.00 A, 1/2/2101 30.00*0.0000=0.00 A, "
                          "1/4/2101 30.00*6.0000=1.80 A, 2/1/1101 100.00*5.0000=5.00 A, "
                          "2/2/1101 10.00*0.0000=0.00 M, 3/1/1101 150.00*1.6500=2.48 A");
    // The difference line carries its rate twice, in ALIQUOTA and in its own column.
    EXPECT_EQ(Valor("SELECT diferencial_aliquota FROM korva_mat.tributacao_entrada "
                    "WHERE sequencial_nota_entrada = 40 AND codigo_tipo_tributacao = 4"),
              "6.00");
    // The view names the nature and the taxation type.
    EXPECT_EQ(Valor("SELECT descricao_natureza_operacao || ' / ' || tributacao FROM korva_mat.v_tributacao_entrada "
                    "WHERE sequencial_nota_entrada = 40 AND codigo_tipo_tributacao = 4"),
              "Compra para industrialização fora do estado / Diferença");
}

TEST_F(TributacaoTest, NaturezaConfrontadaComOsEstados)
{
    // An empty mensagem means that the nature is accepted. The first member of estados is 1 for a
    // freight invoice, and the two states are compared with the first digit of the CFOP: 1 inside
    // the state, 2 outside it, 3 abroad.
    struct Caso {
        const char* caso;
        int natureza;
        EstadosNota estados;
        const char* mensagem;
    };
    // Read the rows in pairs. 2101 between MT and MT is refused for country 1058 but accepted for
    // 5860 and for a freight invoice, so both of those switch the state comparison off. With EX as
    // a state, 2101 gets the import/export message even though the states differ, so being outside
    // the state is not enough.
    const Caso casos[] = {
        {"dentro do estado", 1101, {0, "MT", "MT", 1058}, ""},
        {"fora do estado com natureza de dentro", 1101, {0, "MT", "SP", 1058},
         "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
        {"mesmo estado com natureza de fora", 2101, {0, "MT", "MT", 1058},
         "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
        {"exterior com natureza de fora", 2101, {0, "MT", "EX", 1058},
         "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
        {"exterior com natureza de importação", 3101, {0, "MT", "EX", 1058}, ""},
        {"empresa do país 5860", 2101, {0, "MT", "MT", 5860}, ""},
        {"nota de frete", 2101, {1, "MT", "MT", 1058}, ""},
        {"inexistente", 9999, {0, "MT", "MT", 1058}, "CFOP inexistente !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const VerificacaoNatureza v = VerificaNatureza(c.natureza, c.estados);
        EXPECT_EQ(v.Mensagem(), QString::fromUtf8(c.mensagem));
    }
    // The accepted counterpart of the refusals above: 2101 fits MT to SP, and the result also
    // brings the name of the nature.
    EXPECT_EQ(VerificaNatureza(2101, {0, "MT", "SP", 1058}).nome, "Compra para industrialização fora do estado");
}

TEST_F(TributacaoTest, LinhaManualLevaNaturezaTextoEObservacao)
{
    GravaNota(41);
    // The fifth value is the company: NULL makes the note valid for any company, while 2 limits
    // it. That is why company 1 gets the first note but an empty text for taxation 3.
    Executa("INSERT INTO korva_mat.observacao_imposto VALUES "
            "(1, 1101, 1, 2, NULL, 'Isenta por lei'), (2, 1101, 1, 3, 2, 'Só da empresa 2')");
    EXPECT_EQ(ObservacaoImposto(1101, 1, 2, 1), "Isenta por lei");
    EXPECT_EQ(ObservacaoImposto(1101, 1, 3, 1), "");
    EXPECT_EQ(ObservacaoImposto(1101, 1, 3, 2), "Só da empresa 2");

    platform::db::Query linhas(&Data_Base());
    linhas.SQL().SetText(SQLGradeTributacao());
    linhas.ParamByName("sequencial_nota_entrada")->SetAsInteger(41);
    linhas.ParamByName("frete")->SetAsInteger(0);
    // With cached updates Post keeps the new line in the dataset and does not write it to the
    // database.
    linhas.SetCachedUpdates(true);
    linhas.Open();
    linhas.Insert();
    IniciaLinhaManual(linhas, 41);
    // The tax and taxation codes must be set before CompletaLinhaManual, which looks up the
    // taxation text and the note from them. With 1 and 2 it finds "Isentas" and the note for CFOP
    // 1101.
    linhas.FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(1);
    linhas.FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(2);
    CompletaLinhaManual(linhas, 1101, QStringLiteral("Compra para industrialização"), 1);
    EXPECT_EQ(linhas.FieldByName("ORIGEM")->AsString(), "M");
    EXPECT_EQ(linhas.FieldByName("TRIBUTACAO")->AsString(), "Isentas");
    EXPECT_EQ(linhas.FieldByName("OBSERVACOES")->AsString(), "Isenta por lei");
    EXPECT_TRUE(linhas.FieldByName("BASE_CALCULO")->AsDecimal().IsZero());
    linhas.Post();
    // Deletion is allowed for this line, whose ORIGEM is M.
    EXPECT_TRUE(PodeExcluirLinha(linhas, true));
}

namespace {

// Sets up a small tax catalogue and an editable grid of other taxes for invoice 50. Tests add a
// line with NovaLinha, check it with VerificaOutraTributacao against contexto_, and then either
// cancel it or post and apply it.
class OutraTributacaoTest : public TributacaoTest {
protected:
    void SetUp() override
    {
        TributacaoTest::SetUp();
        // The tables are emptied first so that the checks see just these taxes. Three rows carry
        // special cases: 20 is withheld at source and accepts retention type 7 (code 1708), 22 has
        // a cumulative base, and 23 is open to category 2 alone, while the context uses category
        // 1.
        Executa(R"SQL(
TRUNCATE korva_fis.tipo_imposto, korva_fis.pais_tipo_imposto, korva_fis.tipo_imposto_categoria_entrada,
         korva_fis.tipo_imposto_ret_permitido, korva_fis.tipo_retencao_irrf, korva_mat.observacao_imposto;
INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (55, 'Brasil (código fiscal)', 55);
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, base_calculo_cumulativa,
                                    incluir_dirf, permitir_todas_categorias) VALUES
    (1, 'ICMS', 1, 0, 0, 0, 1), (2, 'IPI', 1, 0, 0, 0, 1), (3, 'PIS', 1, 0, 0, 0, 1), (4, 'COFINS', 1, 0, 0, 0, 1),
    (8, 'ICMS ST', 1, 0, 0, 0, 1), (11, 'ISS', 1, 0, 0, 0, 1), (20, 'IRRF', 1, 1, 0, 1, 1),
    (21, 'Taxa sanitária', 1, 0, 0, 0, 1), (22, 'Contribuição acumulada', 1, 0, 1, 0, 1),
    (23, 'Só da categoria 2', 1, 0, 0, 0, 0);
INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
    SELECT 55, codigo_tipo_imposto FROM korva_fis.tipo_imposto;
INSERT INTO korva_fis.tipo_imposto_categoria_entrada VALUES (2, 23);
INSERT INTO korva_fis.tipo_retencao_irrf VALUES (7, 1708, 'Serviços profissionais');
INSERT INTO korva_fis.tipo_imposto_ret_permitido VALUES (20, 7);
)SQL");
        GravaNota(50);
        linhas_ = std::make_unique<platform::db::Query>(&Data_Base());
        linhas_->SQL().SetText(SQLOutraTributacao());
        ConfiguraGravacaoOutraTributacao(atualizacao_);
        // ApplyUpdates writes the cached lines through this object, so it has to be configured and
        // attached before a test applies anything.
        linhas_->UpdateObject = &atualizacao_;
        linhas_->SetCachedUpdates(true);
        contexto_.codigoPais = 55;
        contexto_.sequencialCategoria = 1;
        contexto_.valorTotalNota = Dec("100.00");
        Reabre();
    }

    // Parameters are set while the query is closed and take effect on Open. A later change to
    // contexto_.ehFrete therefore reaches the query only through another call; a test that changes
    // it without reopening exercises the check alone.
    void Reabre()
    {
        linhas_->Close();
        linhas_->ParamByName("sequencial_nota_entrada")->SetAsInteger(50);
        linhas_->ParamByName("codigo_pais")->SetAsInteger(55);
        linhas_->ParamByName("frete")->SetAsInteger(contexto_.ehFrete);
        linhas_->Open();
    }

    // Leaves the line in insert mode without posting it, so the caller has to cancel or post it
    // before adding the next.
    void NovaLinha(int tipo, const char* base)
    {
        linhas_->Insert();
        IniciaOutraTributacao(*linhas_, 50, QStringLiteral("1101"));
        linhas_->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(tipo);
        linhas_->FieldByName("BASE_CALCULO")->SetAsDecimal(Dec(base));
    }

    std::unique_ptr<platform::db::Query> linhas_;
    platform::db::UpdateSQL atualizacao_;
    ContextoOutraTributacao contexto_;
};

}  // namespace

TEST_F(OutraTributacaoTest, TiposPrincipaisSaoRecusados)
{
    // The first six exist in the catalogue and are open to all categories, so they are refused for
    // being main taxes. 23 is refused for its category, with the same message.
    for (int tipo : {1, 2, 3, 4, 8, 11, 23}) {
        SCOPED_TRACE(tipo);
        NovaLinha(tipo, "10");
        ScriptedDialogs dialogos;
        EXPECT_THROW(VerificaOutraTributacao(*linhas_, contexto_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{"Tipo imposto inválido !"});
        linhas_->Cancel();
    }
    // ISS passes on a freight invoice; 8 is still refused there.
    contexto_.ehFrete = 1;
    NovaLinha(11, "10");
    // The bare call is the assertion: an EAbort would escape and fail the test.
    VerificaOutraTributacao(*linhas_, contexto_);
    linhas_->Cancel();
    NovaLinha(8, "10");
    ScriptedDialogs dialogos;
    EXPECT_THROW(VerificaOutraTributacao(*linhas_, contexto_), platform::EAbort);
}

TEST_F(OutraTributacaoTest, BaseAcimaDoTotalEmCentavos)
{
    // The comparison is made in cents: 100.006 rounds to 100.01 and exceeds 100.00, while 100.004
    // below rounds to 100.00 and passes although it is larger unrounded. The message shows the
    // typed base with its third decimal, since the rounded one would not be what the user entered.
    NovaLinha(21, "100.006");
    {
        ScriptedDialogs dialogos;
        bool focou = false;
        contexto_.FocaBase = [&] { focou = true; };
        EXPECT_THROW(VerificaOutraTributacao(*linhas_, contexto_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{"ATENÇÃO: a base de cálculo informada (100,006) está maior que o total "
                                                 "da nota (100,00)"});
        EXPECT_TRUE(focou);
    }
    linhas_->FieldByName("BASE_CALCULO")->SetAsDecimal(Dec("100.004"));
    VerificaOutraTributacao(*linhas_, contexto_);
    // A cumulative tax takes any base.
    linhas_->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(22);
    linhas_->FieldByName("BASE_CALCULO")->SetAsDecimal(Dec("5000"));
    VerificaOutraTributacao(*linhas_, contexto_);
}

TEST_F(OutraTributacaoTest, RetidoGravaSemDestaqueComOCodigoDeRetencaoELinhaManualSobreviveAoProcessamento)
{
    NovaLinha(20, "80");
    {
        ScriptedDialogs dialogos;
        // With the retention panel visible, a withheld tax such as 20 needs a retention code; the
        // line is refused until 1708 is filled in below.
        contexto_.painelRetencaoVisivel = true;
        EXPECT_THROW(VerificaOutraTributacao(*linhas_, contexto_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."});
    }
    linhas_->FieldByName("CODIGO_RETENCAO")->SetAsInteger(1708);
    linhas_->FieldByName("ALIQUOTA")->SetAsDecimal(Dec("1.5"));
    // 80 * 1.5 % = 1.2. The base, from NovaLinha, and the rate must both be set before this call.
    CalculaValorOutraTributacao(*linhas_);
    EXPECT_EQ(linhas_->FieldByName("IMPOSTO_CREDITADO")->AsDecimal(), Dec("1.2"));
    VerificaOutraTributacao(*linhas_, contexto_);
    // The order matters: Post puts the line in the cache, ApplyUpdates writes it to the database,
    // and CommitUpdates then clears the pending changes. GeraTributacao works on the database, so
    // it would not meet the line before that.
    linhas_->Post();
    linhas_->ApplyUpdates();
    linhas_->CommitUpdates();
    GeraTributacao(50, false);
    GeraTributacao(50);
    // Invoice 50 has no items, so regeneration adds nothing and this one row is the manual line,
    // still there after both runs. The typed code 1708 is stored as the id of its retention type,
    // 7, and the leading 0 means that the tax is not shown as highlighted.
    EXPECT_EQ(Valor("SELECT destacado || ' ' || id_tipo_retencao_irrf || ' ' || origem || ' ' || imposto_creditado "
                    "FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 50"),
              "0 7 M 1.20");
}
