#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_items/api/RecalculoCustoItem.h"
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/RegistroNotaImportada.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;

namespace {

// Two items of a supplier from another state; the first code is known to the
// supplier memory, the second is mapped by hand. Freight by the recipient.
const QByteArray kNota =
    "<ide><nNF>4321</nNF><serie>1</serie><mod>55</mod><dhEmi>2024-02-28T10:00:00-03:00</dhEmi></ide>"
    "<emit><CNPJ>34128745000152</CNPJ></emit>"
    "<det nItem=\"1\"><prod><cProd>AB-123</cProd><xProd>QUINOA</xProd><CFOP>6102</CFOP><uCom>KG</uCom>"
    "<qCom>6</qCom><vUnCom>10</vUnCom><vProd>60.00</vProd></prod><imposto/></det>"
    "<det nItem=\"2\"><prod><cProd>77-B</cProd><xProd>ARROZ</xProd><CFOP>6102</CFOP><uCom>cx</uCom>"
    "<qCom>4</qCom><vUnCom>10</vUnCom><vProd>40.00</vProd></prod><imposto/></det>"
    "<total><ICMSTot><vProd>100.00</vProd><vNF>100.00</vNF></ICMSTot></total>"
    "<transp><modFrete>9</modFrete></transp>";

const QString kChave = QStringLiteral("35240100000000000000550010000000011000000010");

// The register as the save sees it: what it was asked, in order.
class RegistroDeTeste : public RegistroNotaImportada {
public:
    bool lista = true;
    bool recusaFechamento = false;
    QStringList chamadas;
    // What the window shows while the register reopens on the new invoice.
    std::function<void()> aoPosicionar;

    bool ListaAberta() override { return lista; }
    void PosicionaNota(qint64 empresa, qint64 sequencial) override
    {
        chamadas << QStringLiteral("posiciona %1 %2").arg(empresa).arg(sequencial > 0 ? "nova" : "?");
        if (aoPosicionar)
            aoPosicionar();
    }
    void DefineNumeroTituloContrato(const QString& numero) override { chamadas << QStringLiteral("titulo ") + numero; }
    void FechaNota() override
    {
        chamadas << QStringLiteral("fecha");
        if (recusaFechamento)
            throw platform::Exception(QStringLiteral("Existem divergências"));
    }
    void AbreNota() override { chamadas << QStringLiteral("abre"); }
};

// Every table the save writes, as text, to tell whether a failed save left them as they were.
const char* const kTabelasGravadas[] = {
    "korva_mat.nota_entrada", "korva_mat.material_fornecedor", "korva_mat.conversao_unidade_material",
    "korva_mat.depara_natureza_operacao", "korva_mat.depara_situacao_tributaria",
    "korva_mat.depara_situacao_tributaria_ipi", "korva_mat.depara_st_pis_cofins", "korva_mat.item_entrada",
};

}  // namespace

class GravacaoImportacaoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) VALUES (9501, '34128745000152', 'Alimentos Ltda.', 'SP', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (9501, '34128745000152', 'SP', 9501);
INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MT';
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9502, 'Compra de insumos');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES
  (9503, 'QUINOA', 'KG', 'D'), (9504, 'ARROZ', 'SC', 'D');
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
  (9503, 'KG', 1), (9504, 'CX', 10);
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
  (9501, 'AB-123', 9503);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (2102, 'COMPRA FORA', 'E', 'FE'), (6102, 'VENDA', 'S', 'FE') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9555, '55') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo'), ('SC', 'Saco')
  ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (9503, 1), (9504, 1);
)SQL"));
        DefineRegistroNotasImportadas(&registro_);
    }

    void TearDown() override
    {
        DefineRegistroNotasImportadas(nullptr);
        delete janela_.data();
        BancoDeTeste::TearDown();
    }

    // Loaded, mapped for the category and completed by hand, ready to import.
    template <class Janela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>
    void Prepara(const QByteArray& xml = NFe(kNota, "NFe" + kChave.toLatin1()), const QString& categoria = QStringLiteral("9502"),
                 bool categoriaAntesDaData = false)
    {
        janela_ = platform::ui::CreateForm<Janela>(nullptr);
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().ufEmpresa = QStringLiteral("MT");
        janela_->Importacao().codigoFornecedor = 9501;
        janela_->Importacao().especie = QStringLiteral("NFE");
        janela_->Importacao().xml = xml;
        janela_->ExecutaWS(QStringLiteral("NFE"));
        janela_->CarregaDadosNotaFiscal();
        if (!categoriaAntesDaData)
            janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        janela_->Tela().edt_CategoriaEntrada->setText(categoria);
        janela_->edt_CategoriaEntradaExit();
        janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        auto& itens = janela_->Tela().RxMemoryData;
        ASSERT_EQ(itens.RecordCount(), 2);
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            if (itens.FieldByName("ProdutoPara")->AsString().isEmpty())
                itens.FieldByName("ProdutoPara")->SetAsString(QStringLiteral("9504"));
            janela_->Importacao().carregada = false;  // typed values that the grid would check one by one
            itens.FieldByName("CfopPara")->SetAsString(QStringLiteral("2102"));
            itens.FieldByName("IcmsPara")->SetAsString(QStringLiteral("000"));
            itens.FieldByName("IpiPara")->SetAsString(QStringLiteral("3"));
            itens.FieldByName("CofinsPara")->SetAsString(QStringLiteral("50"));
            itens.FieldByName("CofinsDe")->SetAsString(QStringLiteral("01"));
            itens.FieldByName("QuantidadeConvertida")->SetAsDecimal(itens.FieldByName("ProdutoQtde")->AsDecimal());
            itens.FieldByName("CodigoAlmoxarifado")->SetAsInteger(1);
            janela_->Importacao().carregada = true;
            itens.Post();
        }
    }

    QString TabelasDoTeste(const std::vector<const char*>& tabelas)
    {
        QStringList conteudo;
        for (const char* tabela : tabelas)
            conteudo << Valor(QStringLiteral("SELECT md5(COALESCE(string_agg(t::text, '|' ORDER BY t::text), '')) FROM %1 t")
                                  .arg(QString::fromLatin1(tabela)));
        return conteudo.join(u' ');
    }

    QString Tabelas() { return TabelasDoTeste({std::begin(kTabelasGravadas), std::end(kTabelasGravadas)}); }

    // The failure the save raises; empty when it saved.
    QString Importa()
    {
        try {
            janela_->B_GravaClick();
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return {};
    }

    // The invoices a case saved, so that the next case may save the same document.
    void Limpa()
    {
        for (const char* tabela : {"korva_fin.titulo_pagar", "korva_mat.item_entrada", "korva_mat.nota_entrada"})
            Executa(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
    }

    TitulosVazios titulos_;
    RegrasDesligadas regras_;
    RegistroDeTeste registro_;
    QPointer<TF_Nota_Entrada_DE_PARA_Produtos> janela_;
};

TEST_F(GravacaoImportacaoTest, WritesTheOpenInvoiceWithItsMemoryAndHandsItToTheRegister)
{
    Prepara();
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].text, QStringLiteral("Documento 4321 - Dados Importados com sucesso."));
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Informação"));
    EXPECT_EQ(registro_.chamadas, (QStringList{QStringLiteral("posiciona 1 nova"), QStringLiteral("fecha"), QStringLiteral("abre")}));

    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws(',', codigo_fornecedor, coalesce(codigo_cliente::text, '-'), nota_entrada, serie, especie, "
                  "data_emissao, data_entrada, data_livro, valor_total, total_produtos, situacao, conferida, importada, origem, "
                  "tipo_frete, chave_acesso_nfe, uf, sequencial_categoria_entrada, usuario IS NOT NULL, senha IS NOT NULL, "
                  "id_modelo_documento_efd) FROM korva_mat.nota_entrada WHERE codigo_empresa = 1 AND nota_entrada = 4321")),
              QStringLiteral("9501,-,4321,1,NFe,2024-02-28,2024-03-01,2024-03-01,100.00,100.00,A,N,1,M,F,") + kChave
                  + QStringLiteral(",SP,9502,t,t,9555"));
    // The document as received, whole, with the invoice.
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_xml FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")).toUtf8(),
              janela_->Importacao().xml);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_material || '=' || codigo_material_fornecedor, ' ' ORDER BY codigo_material) "
                                   "FROM korva_mat.material_fornecedor WHERE codigo_fornecedor = 9501")),
              QStringLiteral("9503=AB-123 9504=77-B"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_natureza_operacao_para FROM korva_mat.depara_natureza_operacao "
                                   "WHERE sequencial_categoria_entrada = 9502 AND codigo_natureza_operacao_de = '6102'")),
              QStringLiteral("2102"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_situacao_ipi_para FROM korva_mat.depara_situacao_tributaria_ipi "
                                   "WHERE sequencial_categoria_entrada = 9502 AND codigo_situacao_ipi_de = '049'")),
              QStringLiteral("003"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(i.codigo_material || ' ' || i.quantidade::numeric(9,0) || ' ' || "
                                   "i.valor_mercadoria, ', ' ORDER BY i.codigo_material) FROM korva_mat.item_entrada i "
                                   "JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = 4321")),
              QStringLiteral("9503 6 60.00, 9504 4 40.00"));
}

TEST_F(GravacaoImportacaoTest, TheCategoryTypedBeforeTheDateStillMapsTheItemsItSaves)
{
    for (const auto versao : {VersaoImportacao::V3, VersaoImportacao::V2}) {
        SCOPED_TRACE(versao == VersaoImportacao::V3 ? "newer window" : "older window");
        if (versao == VersaoImportacao::V3)
            Prepara(NFe(kNota, "NFe" + kChave.toLatin1()), QStringLiteral("9502"), true);
        else
            Prepara<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(NFe(kNota, "NFe" + kChave.toLatin1()), QStringLiteral("9502"), true);
        platform::ui::testing::ScriptedDialogs dialogos;
        ASSERT_EQ(Importa(), QString());
        ASSERT_FALSE(dialogos->Shown().empty());
        EXPECT_EQ(dialogos->Shown().back().text, QStringLiteral("Documento 4321 - Dados Importados com sucesso."));
        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(i.codigo_material::text, ' ' ORDER BY i.codigo_material) "
                                       "FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) "
                                       "WHERE n.nota_entrada = 4321")),
                  QStringLiteral("9503 9504"));
        Limpa();
        delete janela_.data();
        registro_.chamadas.clear();
    }
}

TEST_F(GravacaoImportacaoTest, AnImportWhoseItemsWereNeverMappedIsRefused)
{
    Prepara();
    janela_->Tela().RxMemoryData.EmptyTable();
    const QString antes = Tabelas();
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_EQ(Importa(), QStringLiteral("Erro ao importar nota 4321 - Documento 4321 - Os itens da nota não foram mapeados. "
                                        "Informe a categoria de entrada e confira os itens antes de importar."));
    EXPECT_EQ(Tabelas(), antes);
    EXPECT_TRUE(dialogos->Shown().empty());
    EXPECT_TRUE(registro_.chamadas.isEmpty());
}

TEST_F(GravacaoImportacaoTest, ALongDocumentIsStoredWhole)
{
    // Real documents run to tens of thousands of characters.
    const QByteArray informacoes = "<infAdic><infCpl>" + QByteArray(20000, 'x') + "</infCpl></infAdic>";
    Prepara(NFe(kNota + informacoes, "NFe" + kChave.toLatin1()));
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT length(arquivo_xml) FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")),
              QString::number(janela_->Importacao().xml.size()));
}

TEST_F(GravacaoImportacaoTest, ARefusedCloseActionLeavesTheInvoiceSavedAndSaysSo)
{
    Prepara();
    registro_.recusaFechamento = true;
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].text, QStringLiteral("Documento 4321 - Importado com inconsistências!"));
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(registro_.chamadas.last(), QStringLiteral("abre"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")), QStringLiteral("A"));
}

TEST_F(GravacaoImportacaoTest, UnattendedTheInconsistenciesReachTheCallerAsSuch)
{
    Prepara();
    janela_->DefineModoMultiCTe(true);
    registro_.recusaFechamento = true;
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->B_GravaClick(), EImportadaComInconsistencias);
    EXPECT_TRUE(dialogos->Shown().empty());
    EXPECT_EQ(registro_.chamadas.last(), QStringLiteral("abre"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")), QStringLiteral("1"));
}

TEST_F(GravacaoImportacaoTest, WithoutTheListTheInvoiceIsOnlyWritten)
{
    Prepara();
    registro_.lista = false;
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    EXPECT_TRUE(registro_.chamadas.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT arquivo_xml IS NOT NULL FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")),
              QStringLiteral("t"));
}

TEST_F(GravacaoImportacaoTest, RefusalsWriteNothing)
{
    struct Caso {
        const char* nome;
        std::function<void()> altera;
        QString texto;
    };
    const Caso casos[] = {
        {"no entry date", [this] { janela_->Tela().edt_Data->clear(); },
         QStringLiteral("4321 - Operação não realizada! Data Entrada deve ser informada.")},
        {"an empty PARA",
         [this] {
             auto& itens = janela_->Tela().RxMemoryData;
             itens.Last();
             itens.Edit();
             janela_->Importacao().carregada = false;
             itens.FieldByName("IcmsPara")->Clear();
             janela_->Importacao().carregada = true;
             itens.Post();
         },
         QStringLiteral("Erro ao importar nota 4321 - 4321 - Existe campo Para do ICMS que deve ser informado.")},
        {"titles that do not add up",
         [this] {
             auto& titulos = janela_->Tela().RxMTitulos;
             titulos.EmptyTable();
             for (const char* valor : {"33.33", "33.33", "33.33"}) {
                 titulos.Append();
                 titulos.FieldByName("Fornecedor")->SetAsInteger(9501);
                 titulos.FieldByName("Valor")->SetAsDecimal(platform::Decimal::Parse(QString::fromLatin1(valor)));
                 titulos.Post();
             }
         },
         QStringLiteral("Erro ao importar nota 4321 - Valor dos Títulos não confere com os itens da nota.")},
        {"an inactive supplier",
         [this] { Executa(QStringLiteral("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 9501")); },
         QStringLiteral("Erro ao importar nota 4321 - 4321 - Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                        "Verificar o Cadastro de Entidades!")},
        {"a return whose issuer is only a supplier",
         [this] {
             Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET devolucao = 1 "
                                    "WHERE sequencial_categoria_entrada = 9502"));
         },
         QStringLiteral("Erro ao importar nota 4321 - 4321 - Atenção! Para notas de devolução a entidade cadastrada "
                        "deve ser um Cliente.")},
        {"a returned item without its remittance",
         [this] { janela_->Importacao().categoria.apontamentoRemessa = 1; },
         QStringLiteral("Erro ao importar nota 4321 - 4321 - Existe campo Nota Remessa que deve ser informado.")},
        {"a key the company already carries",
         [this] {
             Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                                      "nota_entrada, data_entrada, chave_acesso_nfe) VALUES (-9501, 1, 4321, "
                                      "DATE '2024-02-29', '")
                       + kChave + QStringLiteral("')"));
         },
         QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: "
                        "4321\rData de Entrada: 29/02/2024")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara();
        caso.altera();
        const QString antes = Tabelas();
        platform::ui::testing::ScriptedDialogs dialogos;
        EXPECT_EQ(Importa(), caso.texto);
        EXPECT_EQ(Tabelas(), antes);
        EXPECT_TRUE(registro_.chamadas.isEmpty());
        EXPECT_TRUE(dialogos->Shown().empty());
        delete janela_.data();
    }
}

TEST_F(GravacaoImportacaoTest, ATitleOfAnotherSupplierIsAskedAboutOnceAndNoWritesNothing)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) VALUES "
                           "(9599, '11222333000181', 'Matriz S.A.', 'SP', 1)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES "
                           "(9599, '11222333000181', 'SP', 9599)"));
    const QString pergunta = PerguntaFornecedorTitulo();
    for (const platform::ui::ModalResult resposta : {platform::ui::mrNo, platform::ui::mrYes}) {
        SCOPED_TRACE(resposta == platform::ui::mrNo ? "No" : "Yes");
        Prepara();
        // The current row is the other supplier's; the question is asked of it alone.
        auto& titulos = janela_->Tela().RxMTitulos;
        for (const qint64 fornecedor : {9599, 9501, 9599}) {
            titulos.Append();
            titulos.FieldByName("Fornecedor")->SetAsInteger(fornecedor);
            titulos.FieldByName("Valor")->SetAsDecimal(platform::Decimal::Parse(u"33.34"));
            titulos.FieldByName("DataVencimento")->SetValue(QDate(2024, 3, 30));
            titulos.Post();
        }
        titulos.Edit();
        titulos.FieldByName("Valor")->SetAsDecimal(platform::Decimal::Parse(u"33.32"));
        titulos.Post();
        const QString antes = Tabelas();
        platform::ui::testing::ScriptedDialogs dialogos;
        dialogos->Answer(resposta);
        const QString falha = Importa();
        EXPECT_EQ(dialogos->Texts().count(pergunta), 1);
        if (resposta == platform::ui::mrNo) {
            EXPECT_EQ(falha, QStringLiteral("4321 - Operação não realizada!"));
            EXPECT_EQ(Tabelas(), antes);
            delete janela_.data();
        } else {
            EXPECT_EQ(falha, QString());
            EXPECT_EQ(Valor("SELECT string_agg(codigo_fornecedor::text, ',' ORDER BY codigo_fornecedor) "
                            "FROM korva_fin.titulo_pagar"),
                      QStringLiteral("9501,9599,9599"));
        }
    }
}

TEST_F(GravacaoImportacaoTest, AFailedWriteAnywhereUndoesEveryWrite)
{
    // The unit factor the second item teaches is an update; every other table gets a new row.
    Executa(QStringLiteral("UPDATE korva_mat.conversao_unidade_material SET fator = 8 WHERE codigo_material = 9504"));
    Executa(QStringLiteral("INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, "
                           "numero_ordem_compra) VALUES (9501, 1, 2024, 95)"));
    std::vector<const char*> tabelas(std::begin(kTabelasGravadas), std::end(kTabelasGravadas));
    for (const char* tabela : {"korva_mat.objeto_custo_item_entrada", "korva_mat.ordem_compra_entregue", "korva_fin.titulo_pagar"})
        tabelas.push_back(tabela);
    for (const char* tabela : tabelas) {
        SCOPED_TRACE(tabela);
        Prepara();
        auto& itens = janela_->Tela().RxMemoryData;
        itens.Last();
        itens.Edit();
        itens.FieldByName("FatorConversao")->SetAsInteger(12);
        itens.Post();
        // A cost row, a delivered order and a title, so that their writes fail too.
        auto& custos = janela_->Tela().RxMDistribuicaoCusto;
        custos.Append();
        custos.FieldByName("ProdutoPara")->SetAsString(QStringLiteral("9503"));
        custos.FieldByName("Valor")->SetAsInteger(60);
        custos.Post();
        auto& ordens = janela_->Tela().RxMemoryOrdemCompra;
        ordens.Append();
        ordens.FieldByName("ANO_ORDEM_COMPRA")->SetAsInteger(2024);
        ordens.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("95"));
        ordens.Post();
        auto& titulos = janela_->Tela().RxMTitulos;
        titulos.EmptyTable();
        titulos.Append();
        titulos.FieldByName("Fornecedor")->SetAsInteger(9501);
        titulos.FieldByName("Valor")->SetAsInteger(100);
        titulos.FieldByName("DataVencimento")->SetValue(QDate(2024, 3, 30));
        titulos.Post();
        const QString antes = TabelasDoTeste(tabelas);
        std::optional<korva::test::FalhaInjetada> recusa;
        recusa.emplace(banco_, QString::fromLatin1(tabela), QStringLiteral("TG_OP <> 'DELETE'"));
        platform::ui::testing::ScriptedDialogs dialogos;
        const QString falha = Importa();
        EXPECT_TRUE(falha.startsWith(QStringLiteral("Erro ao importar nota 4321 - "))) << falha.toStdString();
        EXPECT_TRUE(falha.contains(recusa->Mensagem())) << falha.toStdString();
        recusa.reset();
        EXPECT_EQ(TabelasDoTeste(tabelas), antes);
        EXPECT_TRUE(registro_.chamadas.isEmpty());
        delete janela_.data();
    }
}

TEST_F(GravacaoImportacaoTest, ACTesReferencedInvoiceMustBeRegisteredAndClosed)
{
    const QString referenciada = QStringLiteral("35240200000000000000550010000000991000000990");
    const QByteArray cte = CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT><dhEmi>2024-02-28T10:00:00-03:00</dhEmi></ide>"
                               "<emit><CNPJ>34128745000152</CNPJ></emit><vPrest><vTPrest>250.00</vTPrest></vPrest>"
                               "<infCTeNorm><infDoc><infNFe><chave>"
                               + referenciada.toLatin1() + "</chave></infNFe></infDoc></infCTeNorm>");
    struct Caso {
        const char* nome;
        const char* situacao;  // of the referenced invoice; empty: not registered
        QString texto;
    };
    const Caso casos[] = {
        {"not registered", "",
         QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos "
                        "Referenciados\"!\rChave de acesso: ")
             + referenciada + QStringLiteral("\rÉ necessário fazer a entrada dessa nota primeiro.")},
        {"open", "A",
         QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não "
                        "está \"FECHADA\"!\rChave de acesso: ")
             + referenciada + QStringLiteral("\rÉ necessário fechar essa nota primeiro.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = -9502"));
        if (*caso.situacao)
            Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                                   "nota_entrada, chave_acesso_nfe, situacao) VALUES (-9502, 1, 99, '")
                    + referenciada + QStringLiteral("', '") + QString::fromLatin1(caso.situacao) + QStringLiteral("')"));
        janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().ufEmpresa = QStringLiteral("MT");
        janela_->Importacao().especie = QStringLiteral("CTE");
        janela_->Importacao().xml = cte;
        janela_->ExecutaWS(QStringLiteral("CTE"));
        janela_->CarregaDadosNotaFiscal();
        janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
        janela_->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9502"));
        const QString antes = Tabelas();
        platform::ui::testing::ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->B_GravaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{caso.texto});
        EXPECT_EQ(Tabelas(), antes);
        delete janela_.data();
    }
}

TEST_F(GravacaoImportacaoTest, TheOlderWindowShowsItsRowRefusalsInABox)
{
    struct Caso {
        const char* campo;
        const char* valor;
        QString caixa;
        QString titulo;
    };
    const Caso casos[] = {
        {"IcmsPara", "", QStringLiteral("4321 - Existe campo Para do ICMS que deve ser informado."), QStringLiteral("Informação")},
        {"CfopPara", "210", QStringLiteral("4321 - O Campo CFOP Para 210 não pode ser menor que 4 dígitos."), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        Prepara<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
        auto& itens = janela_->Tela().RxMemoryData;
        itens.Last();
        itens.Edit();
        janela_->Importacao().carregada = false;
        itens.FieldByName(caso.campo)->SetAsString(QString::fromLatin1(caso.valor));
        janela_->Importacao().carregada = true;
        itens.Post();
        const QString antes = Tabelas();
        platform::ui::testing::ScriptedDialogs dialogos;
        EXPECT_EQ(Importa(), QStringLiteral("Importação não realizada!\r\rOperação abortada."));
        ASSERT_EQ(dialogos->Shown().size(), 1u);
        EXPECT_EQ(dialogos->Shown()[0].text, caso.caixa);
        if (!caso.titulo.isEmpty())
            EXPECT_EQ(dialogos->Shown()[0].caption, caso.titulo);
        EXPECT_EQ(Tabelas(), antes);
        delete janela_.data();
    }
}

TEST_F(GravacaoImportacaoTest, AReturnLinksItsBulletinsToTheCustomersInvoice)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, devolucao, solicitar_boletim_ocorrencia,
  imprime_nota_devolucao) VALUES (9505, 'Devolução de venda', 1, 1, 0);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (9531, 'Alimentos Ltda.', 9501);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, operacao) VALUES (9506, 'I'), (9507, 'R');
)SQL"));
    Prepara(NFe(kNota, "NFe" + kChave.toLatin1()), QStringLiteral("9505"));
    ASSERT_EQ(janela_->Importacao().categoria.solicitaBoletim, 1);
    for (int boletim : {9506, 9507}) {
        janela_->Tela().RxMemoryBO.Append();
        janela_->Tela().RxMemoryBO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsInteger(boletim);
        janela_->Tela().RxMemoryBO.Post();
    }
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    const QString nota = Valor(QStringLiteral("SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = 4321"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', coalesce(codigo_fornecedor::text, '-'), codigo_cliente) "
                                   "FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")),
              QStringLiteral("-,9531"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || coalesce(sequencial_nota_entrada::text, '-') "
                                   "|| ':' || nota_entrada, ' ' ORDER BY id_boletim_ocorrencia_dev) FROM korva_ven.boletim_ocorrencia_dev "
                                   "WHERE id_boletim_ocorrencia_dev IN (9506, 9507)")),
              QStringLiteral("9506:") + nota + QStringLiteral(":1 9507:-:0"))
        << "a bulletin of operation R is never linked";
}

TEST_F(GravacaoImportacaoTest, ABulletinThatCannotBeLinkedUndoesTheWholeInvoice)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, devolucao, solicitar_boletim_ocorrencia)
  VALUES (9505, 'Devolução de venda', 1, 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (9531, 'Alimentos Ltda.', 9501);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, operacao) VALUES (9506, 'I'), (9508, 'I');
)SQL"));
    Prepara(NFe(kNota, "NFe" + kChave.toLatin1()), QStringLiteral("9505"));
    for (int boletim : {9506, 9508}) {
        janela_->Tela().RxMemoryBO.Append();
        janela_->Tela().RxMemoryBO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsInteger(boletim);
        janela_->Tela().RxMemoryBO.Post();
    }
    const auto boletins = [this] {
        return Valor(QStringLiteral("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || coalesce(sequencial_nota_entrada::text, "
                                    "'-'), ' ' ORDER BY id_boletim_ocorrencia_dev) FROM korva_ven.boletim_ocorrencia_dev"));
    };
    const QString antes = Tabelas();
    const QString boletinsAntes = boletins();
    // The second bulletin's link is refused, after the first was linked.
    korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_ven.boletim_ocorrencia_dev"),
                                     korva::test::NaEnesimaLinha(2));
    platform::ui::testing::ScriptedDialogs dialogos;
    const QString texto = Importa();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro ao importar nota 4321 - 4321 - Operação não realizada! Problemas ao "
                                                "adicionar o B.O.!")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(falha.Mensagem())) << texto.toStdString();
    EXPECT_EQ(Tabelas(), antes);
    EXPECT_EQ(boletins(), boletinsAntes);
    EXPECT_TRUE(registro_.chamadas.isEmpty());
}

TEST_F(GravacaoImportacaoTest, CattleOrdersHangOnTheInvoiceOrTheSaveFailsWhole)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
                           "exige_ordem_compra_animais) VALUES (9508, 'Compra de gado', 1)"));
    const auto prepara = [this] {
        Prepara(NFe(kNota, "NFe" + kChave.toLatin1()), QStringLiteral("9508"));
        for (int ordem : {71, 72}) {
            janela_->Tela().RxMemoryOcAnimais.Append();
            janela_->Tela().RxMemoryOcAnimais.FieldByName("ID_ORDEM_COMPRA_GADO")->SetAsInteger(ordem);
            janela_->Tela().RxMemoryOcAnimais.Post();
        }
    };
    prepara();
    ASSERT_EQ(janela_->Importacao().categoria.ordemCompraAnimais, 1);
    {
        platform::ui::testing::ScriptedDialogs dialogos;
        ASSERT_EQ(Importa(), QString());
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(o.id_ordem_compra_gado::text, ' ' ORDER BY o.id_nota_entrada_ord_comp_gado) "
                                   "FROM korva_mat.nota_entrada_ordem_compra_gado o JOIN korva_mat.nota_entrada n "
                                   "ON n.sequencial_nota_entrada = o.sequencial_nota_entrada WHERE n.nota_entrada = 4321")),
              QStringLiteral("71 72"));

    Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada_ordem_compra_gado"));
    Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada"));
    Executa(QStringLiteral("CREATE UNIQUE INDEX um_vinculo_gado ON korva_mat.nota_entrada_ordem_compra_gado (id_ordem_compra_gado)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada_ordem_compra_gado VALUES (-1, -1, 72)"));
    delete janela_.data();
    prepara();
    const QString antes = Tabelas();
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_TRUE(Importa().startsWith(QStringLiteral("Erro ao importar nota 4321 - 4321 - Operação não realizada! Problemas "
                                                    "ao adicionar o Ordem de Compra de Animais!")));
    EXPECT_EQ(Tabelas(), antes);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.nota_entrada_ordem_compra_gado")), QStringLiteral("1"));
}

TEST_F(GravacaoImportacaoTest, TheOlderWindowComparesTitlesInWholeUnitsAndBoxesTheInactiveSupplier)
{
    Prepara<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
    auto& titulos = janela_->Tela().RxMTitulos;
    titulos.EmptyTable();
    for (int i = 0; i < 3; ++i) {
        titulos.Append();
        titulos.FieldByName("Fornecedor")->SetAsInteger(9501);
        titulos.FieldByName("Valor")->SetAsDecimal(platform::Decimal::Parse(u"33.33"));
        titulos.Post();
    }
    Executa(QStringLiteral("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 9501"));
    {
        platform::ui::testing::ScriptedDialogs dialogos;
        EXPECT_EQ(Importa(), QStringLiteral("Importação não realizada!\r\rOperação abortada."));
        ASSERT_EQ(dialogos->Shown().size(), 1u) << "the titles passed";
        EXPECT_EQ(dialogos->Shown()[0].text, QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                                            "Verificar o Cadastro de Entidades! "));
    }
    Executa(QStringLiteral("UPDATE korva_ven.entidade SET ativa = 1 WHERE id_entidade = 9501"));
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_EQ(Importa(), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")), QStringLiteral("1"));
}

TEST_F(GravacaoImportacaoTest, TheSaveChargesAFreightCategoryBeforeItWritesAndAnUnknownAccountUndoesIt)
{
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET frete = 1, empenho_frete = 49999 "
                           "WHERE sequencial_categoria_entrada = 9502"));
    Prepara();
    const QString antes = Tabelas();
    EXPECT_EQ(Importa(), QStringLiteral("Erro ao importar nota 4321 - Conta Contábil não existe!"));
    EXPECT_EQ(Tabelas(), antes);

    Executa(QStringLiteral("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
                           "VALUES (49999, 1, '49999', 'FRETES')"));
    janela_->Tela().RxMDistribuicaoCusto.EmptyTable();
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_EQ(Importa(), QString());
}

TEST_F(GravacaoImportacaoTest, TheTitlesWrittenAreTheGridsAsTheUserLeftThem)
{
    // The document proposes one title; the user changes it and adds another.
    Prepara(NFe(kNota + "<cobr><dup><nDup>001</nDup><dVenc>2024-03-20</dVenc><vDup>100.00</vDup></dup></cobr>",
                "NFe" + kChave.toLatin1()));
    auto& titulos = janela_->Tela().RxMTitulos;
    ASSERT_EQ(titulos.RecordCount(), 1);
    titulos.First();
    titulos.Edit();
    titulos.FieldByName("Valor")->SetAsDecimal(platform::Decimal::Parse(u"60.00"));
    titulos.FieldByName("DataVencimento")->SetValue(QDate(2024, 3, 25));
    titulos.Post();
    titulos.Append();
    titulos.FieldByName("Fornecedor")->SetAsInteger(9501);
    titulos.FieldByName("Valor")->SetAsDecimal(platform::Decimal::Parse(u"40.00"));
    titulos.FieldByName("DataVencimento")->SetValue(QDate(2024, 4, 25));
    titulos.Post();
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(t.data_vencimento || ' ' || t.valor, ', ' ORDER BY t.data_vencimento) "
                                   "FROM korva_fin.titulo_pagar t JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) "
                                   "WHERE n.nota_entrada = 4321")),
              QStringLiteral("2024-03-25 60.00, 2024-04-25 40.00"));
}

TEST_F(GravacaoImportacaoTest, ANoticeShowsWhileTheRegisterOpensTheInvoiceUnlessUnattended)
{
    struct Caso {
        bool multiCte;
        bool visivel;
    };
    for (const Caso caso : {Caso{false, true}, Caso{true, false}}) {
        SCOPED_TRACE(caso.multiCte ? "Multi CT-e" : "by hand");
        Prepara();
        janela_->DefineModoMultiCTe(caso.multiCte);
        std::optional<bool> visivel;
        QString texto;
        registro_.aoPosicionar = [&] {
            auto* aviso = janela_->findChild<QLabel*>(QStringLiteral("pnlGerandoNota"));
            visivel = aviso && aviso->isVisibleTo(janela_);
            texto = aviso ? aviso->text() : QString();
        };
        platform::ui::testing::ScriptedDialogs dialogos;
        ASSERT_EQ(Importa(), QString());
        ASSERT_TRUE(visivel.has_value());
        EXPECT_EQ(*visivel, caso.visivel);
        if (caso.visivel)
            EXPECT_EQ(texto, QStringLiteral("Aguarde, criando nota!"));
        auto* aviso = janela_->findChild<QLabel*>(QStringLiteral("pnlGerandoNota"));
        EXPECT_TRUE(!aviso || !aviso->isVisibleTo(janela_)) << "hidden once the close action ran";
        Limpa();
        registro_.chamadas.clear();
        delete janela_.data();
    }
}

TEST_F(GravacaoImportacaoTest, TheOlderWindowHandsItsSourceFileOnOnlyOnceTheInvoiceIsCommitted)
{
    struct Caso {
        const char* nome;
        bool antiga;
        bool falha;
        int movidos;
    };
    const Caso casos[] = {
        {"older window, saved", true, false, 1},
        {"older window, refused", true, true, 0},
        {"newer window", false, false, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.antiga)
            Prepara<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
        else
            Prepara();
        int movidos = 0;
        janela_->DefineMoverXML([&] {
            ++movidos;
            EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada = 4321")),
                      QStringLiteral("1"));
        });
        if (caso.falha)
            Executa(QStringLiteral("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 9501"));
        platform::ui::testing::ScriptedDialogs dialogos;
        EXPECT_EQ(Importa().isEmpty(), !caso.falha);
        EXPECT_EQ(movidos, caso.movidos);
        Executa(QStringLiteral("UPDATE korva_ven.entidade SET ativa = 1 WHERE id_entidade = 9501"));
        Limpa();
        delete janela_.data();
    }
}

TEST_F(GravacaoImportacaoTest, TheOlderWindowTakesTheCreditedTaxOutOfTheUnitValue)
{
    // 10 % ICMS credited on 60.00 for 6 units: 54.00 enter stock, 9.00 each.
    QByteArray nota = kNota;
    nota.replace("<CFOP>6102</CFOP><uCom>KG</uCom><qCom>6</qCom><vUnCom>10</vUnCom><vProd>60.00</vProd></prod><imposto/>",
                 "<CFOP>6102</CFOP><uCom>KG</uCom><qCom>6</qCom><vUnCom>10</vUnCom><vProd>60.00</vProd></prod><imposto>"
                 "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>60.00</vBC><pICMS>10.00</pICMS>"
                 "<vICMS>6.00</vICMS></ICMS00></ICMS></imposto>");
    struct Caso {
        const char* nome;
        bool antiga;
        const char* unitario;
    };
    for (const Caso caso : {Caso{"older window", true, "9.00"}, Caso{"newer window", false, "10.00"}}) {
        SCOPED_TRACE(caso.nome);
        if (caso.antiga)
            Prepara<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(NFe(nota, "NFe" + kChave.toLatin1()));
        else
            Prepara(NFe(nota, "NFe" + kChave.toLatin1()));
        platform::ui::testing::ScriptedDialogs dialogos;
        ASSERT_EQ(Importa(), QString());
        EXPECT_EQ(Valor(QStringLiteral("SELECT i.credita_icms || ' ' || round(i.valor_unitario, 2) FROM korva_mat.item_entrada i "
                                       "JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) "
                                       "WHERE n.nota_entrada = 4321 AND i.codigo_material = 9503")),
                  QStringLiteral("1 ") + QString::fromLatin1(caso.unitario));
        Limpa();
        registro_.chamadas.clear();
        delete janela_.data();
    }
}

namespace {

// The item subsystem's refresh as a double: a DIFAL of 5.00 and a
// depreciation base equal to the unit value, recorded in the order asked.
class RecalculoDeTeste : public korva::itens_entrada::RecalculoCustoItem {
public:
    QStringList ordem;
    void RecalculaDifal(platform::db::DataSet& item) override
    {
        ordem << QStringLiteral("difal");
        item.FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA"))->SetAsDecimal(platform::Decimal::Parse(QStringLiteral("5")));
    }
    void AtualizaBaseDepreciacao(platform::db::DataSet& item, const QVariant&, const platform::Decimal&) override
    {
        ordem << QStringLiteral("depreciacao");
        item.FieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM"))
            ->SetAsDecimal(item.FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsDecimal());
    }
};

}  // namespace

TEST_F(GravacaoImportacaoTest, TheOlderWindowsUnitValueTakesTheItemsDifalAndRefreshesItsDepreciationBase)
{
    // 10 % ICMS credited on 60.00 for 6 units, plus a DIFAL of 5.00: 59.00 enter stock.
    QByteArray nota = kNota;
    nota.replace("<CFOP>6102</CFOP><uCom>KG</uCom><qCom>6</qCom><vUnCom>10</vUnCom><vProd>60.00</vProd></prod><imposto/>",
                 "<CFOP>6102</CFOP><uCom>KG</uCom><qCom>6</qCom><vUnCom>10</vUnCom><vProd>60.00</vProd></prod><imposto>"
                 "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>60.00</vBC><pICMS>10.00</pICMS>"
                 "<vICMS>6.00</vICMS></ICMS00></ICMS></imposto>");
    RecalculoDeTeste recalculo;
    korva::itens_entrada::RecalculoCustoItem* anterior = korva::itens_entrada::RecalculoCustoItemRegistrado();
    korva::itens_entrada::RegistraRecalculoCustoItem(&recalculo);
    struct Restaura {
        korva::itens_entrada::RecalculoCustoItem* anterior;
        ~Restaura() { korva::itens_entrada::RegistraRecalculoCustoItem(anterior); }
    } restaura{anterior};

    Prepara<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(NFe(nota, "NFe" + kChave.toLatin1()));
    platform::ui::testing::ScriptedDialogs dialogos;
    ASSERT_EQ(Importa(), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT round(i.valor_unitario, 2) || ' ' || i.valor_diferencial_aliquota || ' ' || "
                                   "round(i.valor_base_depreciacao_bem, 2) FROM korva_mat.item_entrada i "
                                   "JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) "
                                   "WHERE n.nota_entrada = 4321 AND i.codigo_material = 9503")),
              QStringLiteral("9.83 5.00 9.83"));
    EXPECT_EQ(recalculo.ordem.mid(0, 2), (QStringList{QStringLiteral("difal"), QStringLiteral("depreciacao")}));
    Limpa();
    delete janela_.data();
}

