// The import saved without its window: the import built from a real NF-e,
// written in one transaction, its rows read back.
#include <functional>
#include <optional>

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/xml_import/FonteDadosCargaBanco.h"
#include "src/xml_import/GravacaoImportacao.h"
#include "src/xml_import/MemoriaMapeamentoBanco.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

class SemAdiantamentos : public EscolhaAdiantamentos {
public:
    bool AdicionaAdiantamento() override { return false; }
    std::vector<TituloAdiantamento> Escolhe(const std::vector<TituloAdiantamento>&, const Decimal&) override { return {}; }
};

// Whether the step raised exactly that refusal.
template <class Recusa>
bool Recusada(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const Recusa&) {
        return true;
    } catch (const std::exception&) {
    }
    return false;
}

const QString kChave = QStringLiteral("35180834128745000152550010000474281920007498");

// Every table the save writes, as text.
const char* const kTabelas[] = {
    "korva_mat.nota_entrada",          "korva_mat.item_entrada",           "korva_mat.objeto_custo_item_entrada",
    "korva_fin.titulo_pagar",          "korva_mat.material_fornecedor",    "korva_mat.depara_natureza_operacao",
    "korva_mat.conversao_unidade_material",
};

}  // namespace

// The sample's issuer is a supplier from SP; its six products are four
// materials (three kinds of quinoa are one).
class GravacaoSemJanelaTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) VALUES (9601, '34128745000152', 'Alimentos Ltda.', 'SP', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (9601, '34128745000152', 'SP', 9601);
INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MG') ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MG';
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9602, 'Revenda');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES
  (9611, 'QUINOA', 'UN', 'D'), (9612, 'GRANOLA', 'UN', 'D'), (9613, 'OITO GRAOS', 'UN', 'D'), (9614, 'MATCHA', 'UN', 'D');
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
  (9611, 'UN', 1), (9612, 'UN', 1), (9613, 'UN', 1), (9614, 'UN', 1);
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
  (9601, '1208', 9611), (9601, '1210', 9611), (9601, '1211', 9611), (9601, '1078', 9612), (9601, '1147', 9613),
  (9601, '1178', 9614);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (2102, 'COMPRA FORA', 'E', 'FE'), (6101, 'VENDA', 'S', 'FE') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9555, '55') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (9611, 1), (9612, 1), (9613, 1), (9614, 1);
)SQL"));
    }

    // What the window would hand over after the user mapped every row, gave the
    // category and the entry date and split the granola's cost.
    ImportacaoNota Monta()
    {
        ImportacaoNota importacao = MontaImportacao(
            {VersaoImportacao::V3, 1, QStringLiteral("MG"), QStringLiteral("NFE"), 0, Amostra(kNFeEmitenteCpf), {}});
        FonteDadosCargaBanco dados(banco_);
        TitulosVazios titulos;
        SemAdiantamentos escolha;
        CarregaImportacao(importacao, dados, titulos, escolha);

        ContextoMapeamento contexto;
        contexto.categoria = {9602, QStringLiteral("Revenda"), false, 0};
        contexto.dataEntrada = QDate(2018, 8, 10);
        contexto.codigoEmpresa = 1;
        contexto.ufEmpresa = importacao.ufEmpresa;
        contexto.cnpjEmitente = importacao.cnpjEmitente;
        contexto.fornecedor = importacao.carga.fornecedor;
        MemoriaMapeamentoBanco memoria(banco_);
        RegrasDesligadas regras;
        ResolucaoMaterialBanco material(banco_, 1);
        MapeiaItens(*importacao.documento, contexto, memoria, regras, material, importacao.mapeamento);
        for (LinhaImportacao& linha : importacao.mapeamento.linhas) {
            linha.cfopPara = QStringLiteral("2102");
            linha.icmsPara = QStringLiteral("000");
            linha.ipiPara = QStringLiteral("3");
            linha.cofinsPara = QStringLiteral("50");
            linha.fatorConversao = Decimal(1);
            linha.codigoAlmoxarifado = Decimal(1);
        }

        importacao.categoria.codigo = 9602;
        GravacaoImportada& g = importacao.gravacao;
        g.categoria = 9602;
        g.dataEntrada = QDate(2018, 8, 10);
        g.dataEmissao = QDate(2018, 8, 7);
        DefineItensMapeados(g, importacao.mapeamento.linhas);
        g.custos = {{QStringLiteral("9612"), Decimal(), QStringLiteral("311"), {}, Decimal::Parse(u"55.90")}};
        TituloImportacao titulo;
        titulo.fornecedor = 9601;
        titulo.valor = Decimal::Parse(u"347.28");
        titulo.dataVencimento = QDate(2018, 9, 7);
        g.titulos = TitulosDaCarga({titulo});
        return importacao;
    }

    QString Tabelas()
    {
        QStringList conteudo;
        for (const char* tabela : kTabelas)
            conteudo << Valor(QStringLiteral("SELECT md5(COALESCE(string_agg(t::text, '|' ORDER BY t::text), '')) FROM %1 t")
                                  .arg(QString::fromLatin1(tabela)));
        return conteudo.join(u' ');
    }
};

TEST_F(GravacaoSemJanelaTest, TheImportIsBuiltFromItsInputsAndDocument)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const ImportacaoNota importacao = Monta();
    EXPECT_EQ(importacao.chaveAcesso, QStringLiteral("NFe") + kChave);
    EXPECT_EQ(importacao.cnpjEmitente, QStringLiteral("34128745000152"));
    EXPECT_EQ(importacao.tipoDocumento, QStringLiteral("NFe"));
    EXPECT_EQ(importacao.codigoFornecedor, 9601);
    ASSERT_EQ(importacao.gravacao.itens.size(), 6u);
    EXPECT_EQ(importacao.gravacao.memoriaPorMaterial.size(), 6u);
    EXPECT_THROW(MontaImportacao({VersaoImportacao::V3, 1, {}, QStringLiteral("CTE"), 0, Amostra(kNFeEmitenteCpf), {}}),
                 EDocumentoRecusado);
    // A document the caller read is bound only when it is the one handed in.
    const QByteArray amostra = Amostra(kNFeEmitenteCpf);
    const ImportacaoNota outra = MontaImportacao({VersaoImportacao::V3, 1, {}, QStringLiteral("NFE"), 0, amostra,
                                                  DocumentoFiscalXml::Le(Amostra(kNFeSimples), TipoDocumentoFiscal::NFe)});
    EXPECT_EQ(outra.documento->documento.Bytes(), amostra);
    EXPECT_EQ(outra.chaveAcesso, QStringLiteral("NFe") + kChave);
}

TEST_F(GravacaoSemJanelaTest, SavesTheWholeInvoiceThroughTheRecords)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const ImportacaoNota importacao = Monta();
    platform::db::Transaction transacao(banco_);
    const ResultadoGravacaoImportacao resultado = GravaImportacao(transacao, importacao);
    transacao.Commit();
    ASSERT_GT(resultado.sequencialNotaEntrada, 0);
    EXPECT_EQ(resultado.titulos.size(), 1u);
    const QString nota = QString::number(resultado.sequencialNotaEntrada);

    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', codigo_fornecedor, nota_entrada, serie, especie, data_emissao, "
                                   "data_entrada, valor_total, total_produtos, frete, descontos, valor_ipi, tipo_frete, "
                                   "chave_acesso_nfe, uf, sequencial_categoria_entrada, peso_bruto, situacao, importada) "
                                   "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = ")
                    + nota),
              QStringLiteral("9601,47428,1,NFe,2018-08-07,2018-08-10,347.28,294.64,52.64,0.00,0.00,C,") + kChave
                  + QStringLiteral(",SP,9602,6.970,A,1"));
    // One row per material: the three quinoas are summed, freight included.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', codigo_material, codigo_almoxarifado, "
                                   "quantidade::numeric(9,0), valor_mercadoria, valor_frete), ' ' ORDER BY codigo_material) "
                                   "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = ")
                    + nota),
              QStringLiteral("9611/1/24/171.72/30.68 9612/1/12/55.90/9.99 9613/1/6/34.27/6.12 9614/1/12/32.75/5.85"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT sum(valor_mercadoria) || '/' || sum(valor_frete) FROM korva_mat.item_entrada "
                                   "WHERE sequencial_nota_entrada = ")
                    + nota),
              QStringLiteral("294.64/52.64"));
    // The cost row without a warehouse takes the items' last.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', codigo_material, codigo_almoxarifado, "
                                   "coalesce(codigo_objeto_custo::text, 'null'), codigo_empenho, valor) "
                                   "FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = ")
                    + nota),
              QStringLiteral("9612/1/null/311/55.90"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', numero_titulo, codigo_fornecedor, valor, data_vencimento) "
                                   "FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = ")
                    + nota),
              QStringLiteral("47428-1/9601/347.28/2018-09-07"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_natureza_operacao_para FROM korva_mat.depara_natureza_operacao "
                                   "WHERE sequencial_categoria_entrada = 9602 AND codigo_natureza_operacao_de = '6101'")),
              QStringLiteral("2102"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_xml FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = ") + nota)
                  .toUtf8(),
              importacao.xml);
}

TEST_F(GravacaoSemJanelaTest, TheSameDocumentIsNotSavedTwice)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const ImportacaoNota importacao = Monta();
    {
        platform::db::Transaction transacao(banco_);
        GravaImportacao(transacao, importacao);
        transacao.Commit();
    }
    const QString antes = Tabelas();
    platform::db::Transaction transacao(banco_);
    try {
        GravaImportacao(transacao, importacao);
        ADD_FAILURE() << "the document was saved twice";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no "
                                              "sistema\r\rDocumento: 47428\rData de Entrada: 10/08/2018"));
    }
    EXPECT_EQ(Tabelas(), antes);
}

TEST_F(GravacaoSemJanelaTest, ADocumentWithProductsIsNeverSavedWithoutItems)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    ImportacaoNota importacao = Monta();
    importacao.gravacao.itens.clear();
    const QString antes = Tabelas();
    platform::db::Transaction transacao(banco_);
    try {
        GravaImportacao(transacao, importacao);
        ADD_FAILURE() << "an invoice without items was saved";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Documento 47428 - Os itens da nota não foram mapeados. Informe a categoria "
                                              "de entrada e confira os itens antes de importar."));
    }
    EXPECT_EQ(Tabelas(), antes);
}

TEST_F(GravacaoSemJanelaTest, ARefusedLastWriteLeavesNothingWritten)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const ImportacaoNota importacao = Monta();
    const QString antes = Tabelas();
    {
        // The document's text is the save's last write.
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_mat.nota_entrada"),
                                         QStringLiteral("TG_OP = 'UPDATE' AND NEW.arquivo_xml IS DISTINCT FROM OLD.arquivo_xml"));
        platform::db::Transaction transacao(banco_);
        try {
            GravaImportacao(transacao, importacao);
            ADD_FAILURE() << "the save went through";
        } catch (const platform::Exception& e) {
            EXPECT_TRUE(e.Message().contains(falha.Mensagem())) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(Tabelas(), antes);
}

TEST_F(GravacaoSemJanelaTest, RefusalsComeTypedForEachWindowToShow)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    struct Caso {
        const char* nome;
        std::function<void(ImportacaoNota&)> altera;
        bool (*recusada)(const std::function<void()>&);
    };
    const Caso casos[] = {
        {"no quantity",
         [](ImportacaoNota& i) {
             for (ItemGravacao& item : i.gravacao.itens)
                 item.quantidadeConvertida = Decimal();
         },
         &Recusada<QuantidadeNaoInformada>},
        {"warehouse without the material", [](ImportacaoNota& i) { i.gravacao.itens.back().codigoAlmoxarifado = Decimal(7); },
         &Recusada<AlmoxarifadoNaoPermitido>},
        {"unit not registered",
         [](ImportacaoNota& i) {
             for (ItemGravacao& item : i.gravacao.itens)
                 item.unidadeMaterial = QStringLiteral("ZZ");
         },
         &Recusada<UnidadeRecusada>},
        {"inactive supplier of a title",
         [this](ImportacaoNota&) { Executa(QStringLiteral("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 9601")); },
         &Recusada<FornecedorTituloInativo>},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ImportacaoNota importacao = Monta();
        const QString antes = Tabelas();
        {
            platform::db::Transaction transacao(banco_);
            caso.altera(importacao);
            EXPECT_TRUE(caso.recusada([&] { GravaImportacao(transacao, importacao); }));
        }
        EXPECT_EQ(Tabelas(), antes);
    }
}

TEST_F(GravacaoSemJanelaTest, UnderTheAutomaticRulesTheItemsIcmsFollowsTheRulesRate)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // The rule gives 7 % where the document charged 12 %: with the rules on,
    // the value is the rate on the document's base; off, the document's value stays.
    struct Caso {
        bool regras;
        const char* quinoa;   // three rows of one material, bases 50.60 + 101.20 + 50.60
        const char* granola;  // base 65.89
    };
    const Caso casos[] = {{false, "202.40/7.00/24.28/1", "65.89/7.00/7.91/1"},
                          {true, "202.40/7.00/14.17/0", "65.89/7.00/4.61/0"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.regras ? "rules on" : "rules off");
        ImportacaoNota importacao = Monta();
        importacao.categoria.regrasAutomaticas = caso.regras;
        for (ItemGravacao& item : importacao.gravacao.itens)
            item.aliquotaIcms = Decimal(7);
        platform::db::Transaction transacao(banco_);
        const QString nota = QString::number(GravaImportacao(transacao, importacao).sequencialNotaEntrada);
        const auto icms = [&](int material) {
            return Valor(QStringLiteral("SELECT concat_ws('/', base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, "
                                        "liberado_valor_icms_nfe) FROM korva_mat.item_entrada "
                                        "WHERE sequencial_nota_entrada = %1 AND codigo_material = %2")
                             .arg(nota)
                             .arg(material));
        };
        EXPECT_EQ(icms(9611), QString::fromLatin1(caso.quinoa));
        EXPECT_EQ(icms(9612), QString::fromLatin1(caso.granola));
    }
}

TEST_F(GravacaoSemJanelaTest, TheHeaderTakesWhatTheRegistersSayOfTheDocument)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9671, 'CUIABÁ', 'MT', '5103403');
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) VALUES (1, '02', 'B1')
  ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_tipo_ligacao = '02', codigo_grupo_tensao = 'B1';
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9606, '06') ON CONFLICT DO NOTHING;
)SQL"));
    struct Caso {
        const char* nome;
        std::function<void(ImportacaoNota&)> altera;
        const char* esperado;  // especie/modelo/ligação/tensão/origem/destino/modalidade/contrato/vencimento
    };
    const Caso casos[] = {
        {"an NF-e as it comes", [](ImportacaoNota&) {}, "NFe/9555/-/-/-/-/-/-/-"},
        {"an energy bill takes the company's connection and voltage",
         [](ImportacaoNota& i) { i.carga.cabecalho.especie = QStringLiteral("06"); }, "NF/9606/02/B1/-/-/-/-/-"},
        {"municipalities: the one registered is its city, the other stays empty",
         [](ImportacaoNota& i) {
             i.carga.cabecalho.municipioOrigem = QStringLiteral("5103403");
             i.carga.cabecalho.municipioDestino = QStringLiteral("9999999");
         },
         "NFe/9555/-/-/9671/-/-/-/-"},
        {"the category's transport modality and the expense contract's parcel",
         [](ImportacaoNota& i) {
             i.categoria.idModalidadeTransporte = 3;
             i.categoria.contratoDespesa = 1;
             i.gravacao.contrato = 9672;
             i.gravacao.vencimentoContrato = QDate(2018, 9, 10);
         },
         "NFe/9555/-/-/-/-/3/9672/2018-09-10"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ImportacaoNota importacao = Monta();
        caso.altera(importacao);
        platform::db::Transaction transacao(banco_);
        const QString nota = QString::number(GravaImportacao(transacao, importacao).sequencialNotaEntrada);
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', especie, id_modelo_documento_efd, "
                                       "coalesce(codigo_tipo_ligacao, '-'), coalesce(codigo_grupo_tensao, '-'), "
                                       "coalesce(origem_frete::text, '-'), coalesce(destino_frete::text, '-'), "
                                       "coalesce(id_modalidade_transporte::text, '-'), coalesce(id_contrato::text, '-'), "
                                       "coalesce(vencimento_parcela::text, '-')) "
                                       "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = ")
                        + nota),
                  QString::fromLatin1(caso.esperado));
        // What every imported header carries.
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', situacao, conferida, origem, importada, codigo_indice, "
                                       "data_livro = data_entrada, senha IS NOT NULL, usuario = korva.usuario()) "
                                       "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = ")
                        + nota),
                  QStringLiteral("A/N/M/1/1/t/t/t"));
    }
}
