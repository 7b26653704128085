// Rules of the detail window that work on the header alone: screen state,
// partner search, category and document model.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/EstadoTelaNotaEntrada.h"
#include "src/invoice_entry/ParceiroNotaEntrada.h"
#include "src/invoice_entry/RegrasCategoriaEntrada.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;

// Runs each status letter with the imported flag (the third argument) off. Only 'F' allows the
// protocol and only 'V' allows writing off divergences; 'C' and 'R' disable the check button
// although it still carries the reopen caption.
TEST(EstadoTelaNotaEntrada, CadaSituacaoTemSeusComandos)
{
    // The first two fields are the inputs, the others the state expected from them. Rows are
    // filled by position, so the order of the fields matters.
    struct Caso {
        QChar situacao;
        bool nova;
        bool editavel;
        const char* legenda;
        bool conferir;
        bool protocolo;
        bool baixar;
    };
    const Caso casos[] = {
        {u'A', false, true, "&Fechar Nota", true, false, false},
        {u'D', false, true, "&Fechar Nota", true, false, false},
        {u'V', false, true, "&Fechar Nota", true, false, true},
        {u'F', false, false, "&Reabrir Nota", true, true, false},
        // Awaiting analysis: read-only, but the button still closes.
        {u'O', false, false, "&Fechar Nota", true, false, false},
        {u'C', false, false, "&Reabrir Nota", false, false, false},
        {u'R', false, false, "&Reabrir Nota", false, false, false},
        {u'A', true, true, "&Fechar Nota", true, false, false},
    };
    for (const Caso& c : casos) {
        // 'A' appears twice, for a stored and a new invoice; the suffix tells the two apart in a
        // failure message.
        SCOPED_TRACE(QString(c.situacao).toStdString() + (c.nova ? " nova" : ""));
        const EstadoTela e = CalculaEstadoTela(c.situacao, c.nova, false);
        EXPECT_EQ(e.editavel, c.editavel);
        EXPECT_EQ(e.legendaConferir, c.legenda);
        EXPECT_EQ(e.conferirHabilitado, c.conferir);
        EXPECT_EQ(e.protocolo, c.protocolo);
        EXPECT_EQ(e.baixarDivergencias, c.baixar);
        // These panels lock only for an imported invoice, so no status may lock them here.
        EXPECT_FALSE(e.paineisImportadaSomenteLeitura);
    }
}

// Here the third argument is on. An open imported invoice locks its panels and refuses new items
// and orders, but its IPI can still be edited.
TEST(EstadoTelaNotaEntrada, NotaImportadaAbertaGuardaOIPIETravaInclusoes)
{
    const EstadoTela aberta = CalculaEstadoTela(u'A', false, true);
    EXPECT_TRUE(aberta.paineisImportadaSomenteLeitura);
    EXPECT_TRUE(aberta.ipiEditavel);
    EXPECT_FALSE(aberta.adicionaItem);
    EXPECT_FALSE(aberta.adicionaOrdem);
    // Closing the invoice takes the IPI away too: the exception for imported invoices holds only
    // while the status allows editing.
    EXPECT_FALSE(CalculaEstadoTela(u'F', false, true).ipiEditavel);
    // A new header is never "imported" yet.
    EXPECT_TRUE(CalculaEstadoTela(u'A', true, true).adicionaItem);
}

// Gives the rule functions a live header dataset, q_, and a second supplier, 104, sharing the tax
// number of supplier 100. That duplicate is what makes a search by 22333444000190 ambiguous and
// forces a choice.
class RegrasDetalheTest : public CabecalhoFixture {
protected:
    void SetUp() override
    {
        CabecalhoFixture::SetUp();
        // A second supplier under the tax number of supplier 100.
        Executa("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) "
                "VALUES (104, 'Fazenda Boa Vista - Filial', '22333444000190', 'GO', 'A', 10)");
    }

    void EditaNota(qint64 chave)
    {
        AbreLista();
        ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
        q_->Edit();
    }

    // Log of the choices asked for: the SQL text, then one "NAME=value" entry for each parameter.
    // A query with one parameter thus adds two entries. It is not emptied between calls within a
    // test.
    QStringList consultas_;
    // Builds a partner search on the current header whose choice step is answered by the callback
    // instead of a window. The callback returns escolha, the chosen code; a null QVariant stands
    // for closing the choice without picking. The callback keeps a pointer to the fixture, so the
    // search must not outlive the test.
    TParceiroNotaEntrada Parceiro(QVariant escolha)
    {
        return TParceiroNotaEntrada(*q_, [this, escolha](const QString& sql, const ValoresParametros& valores) {
            consultas_ << sql;
            for (const auto& [nome, valor] : valores)
                consultas_ << nome + u'=' + valor.toString();
            return escolha;
        });
    }
};

TEST_F(RegrasDetalheTest, CNPJDeVariosFornecedoresAbreAEscolhaComOCNPJVinculado)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // Without a code only the tax number is left to search by.
    Campo("CODIGO_FORNECEDOR")->Clear();
    Campo("CGC_FORNECEDOR")->SetAsString("22333444000190");
    Parceiro(104).BuscaFornecedor(QString(), true);
    // Two entries mean one choice with one parameter. It is an ASSERT because the next lines index
    // into the list.
    ASSERT_EQ(consultas_.size(), 2);
    // The number must reach the database as a parameter, never as part of the SQL text.
    EXPECT_FALSE(consultas_[0].contains("22333444000190"));
    EXPECT_EQ(consultas_[1], "CGC=22333444000190");
    EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 104);
    // Name and state come from the chosen row: 100 has the same tax number but is called "Fazenda
    // Boa Vista", without the suffix.
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Fazenda Boa Vista - Filial");
    EXPECT_EQ(Campo("UF_CLIENTE_FORNECEDOR")->AsString(), "GO");

    // Nothing chosen: the supplier stays empty.
    Campo("CODIGO_FORNECEDOR")->Clear();
    Campo("CGC_FORNECEDOR")->SetAsString("22333444000190");
    // The same ambiguous number with no answer empties the tax number as well as the code, so the
    // header does not keep a number that belongs to no chosen supplier.
    Parceiro(QVariant()).BuscaFornecedor(QString(), true);
    EXPECT_TRUE(Campo("CODIGO_FORNECEDOR")->IsNull());
    EXPECT_TRUE(Campo("CGC_FORNECEDOR")->IsNull());
}

TEST_F(RegrasDetalheTest, CNPJComAspasNaoEntraNoTextoDaConsulta)
{
    ScriptedDialogs dialogos;
    // Doubled quotes in the literals store the tax number X' OR '1'='1. Two suppliers get it,
    // because with one match there would be no choice to make and nothing to log.
    Executa("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) VALUES "
            "(105, 'A', 'X'' OR ''1''=''1', 'MT', 'A', 10), (106, 'B', 'X'' OR ''1''=''1', 'MT', 'A', 10)");
    NovoCabecalhoValido();
    Campo("CODIGO_FORNECEDOR")->Clear();
    Campo("CGC_FORNECEDOR")->SetAsString("X' OR '1'='1");
    Parceiro(106).BuscaFornecedor(QString(), true);
    // Equality with the constant query proves that the text does not vary with the number typed;
    // the quotes appear only in the bound value of the next entry.
    EXPECT_EQ(consultas_[0], SQLFornecedoresMesmoCNPJ());
    EXPECT_EQ(consultas_[1], "CGC=X' OR '1'='1");
    EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 106);
}

TEST_F(RegrasDetalheTest, FornecedorInativoAvisaEFicaLimpo)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("CODIGO_FORNECEDOR")->SetAsInteger(101);
    // The first argument is the code held before the edit. 100 differs from the 101 now in the
    // field, so the search runs, finds the inactive supplier, warns and aborts.
    EXPECT_THROW(Parceiro(QVariant()).BuscaFornecedor("100", false), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                             "Cadastro de Entidades! "});
    // Aborting alone is not enough: the code and the name are also emptied, so the inactive
    // supplier cannot be saved by a later post.
    EXPECT_TRUE(Campo("CODIGO_FORNECEDOR")->IsNull());
    EXPECT_TRUE(Campo("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
}

TEST_F(RegrasDetalheTest, CodigoInalteradoNaoEPesquisadoDeNovo)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Nome digitado");
    Campo("CODIGO_CLIENTE")->SetAsInteger(200);
    // Previous and current code are both 100, so the search returns before touching the header.
    // Leaving the field without a change must not overwrite what the user typed or drop the
    // client.
    Parceiro(QVariant()).BuscaFornecedor("100", false);
    // Untouched: neither the name nor the client were cleared.
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Nome digitado");
    EXPECT_EQ(Campo("CODIGO_CLIENTE")->AsInteger(), 200);

    // With 0 as the previous code the same 100 counts as changed. The supplier is looked up, its
    // registered name replaces "Nome digitado", and the client is cleared, since the header now
    // has a supplier as its partner.
    const FornecedorEncontrado achado = Parceiro(QVariant()).BuscaFornecedor("0", false);
    EXPECT_TRUE(achado.encontrou);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Fazenda Boa Vista");
    EXPECT_TRUE(Campo("CODIGO_CLIENTE")->IsNull());
}

TEST_F(RegrasDetalheTest, ClienteDesconhecidoELimpoEInativoRecusado)
{
    ScriptedDialogs dialogos;
    // Client 200 is reached through its entity, so deactivating entity 12 is what makes the client
    // inactive.
    Executa("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 12");
    NovoCabecalhoValido();
    Campo("CODIGO_CLIENTE")->SetAsInteger(999);
    // An unknown code is cleared without a message or an abort; the single text expected at the
    // end belongs to the inactive client.
    Parceiro(QVariant()).BuscaCliente(false);
    EXPECT_TRUE(Campo("CODIGO_CLIENTE")->IsNull());
    Campo("CODIGO_CLIENTE")->SetAsInteger(200);
    EXPECT_THROW(Parceiro(QVariant()).BuscaCliente(false), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o "
                                             "Cadastro de Entidades! "});
}

TEST_F(RegrasDetalheTest, CreditoDeAtivoPermanenteZeraETravaOsValores)
{
    ScriptedDialogs dialogos;
    Executa("UPDATE korva_mat.categoria_nota_entrada SET credito_icms_ativo_permanente = 1 "
            "WHERE sequencial_categoria_entrada = 8");
    NovoCabecalhoValido();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(8);
    // Starts from a discount other than zero, so the zero expected below must come from the rule
    // and not from an empty field.
    Campo("DESCONTOS")->SetAsFloat(3);
    ContextoCategoria ctx;
    ctx.nova = true;
    // The rule writes the zeros into the header and reports the lock in its result; the screen has
    // to apply the lock from there.
    const ExibicaoCategoria e = AplicaRegrasCategoria(*q_, ctx);
    EXPECT_TRUE(e.valoresTravados);
    for (const char* valor : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
        EXPECT_EQ(Campo(valor)->AsFloat(), 0) << valor;

    // Another category unlocks, the zeros stay.
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(1);
    EXPECT_FALSE(AplicaRegrasCategoria(*q_, ctx).valoresTravados);
    EXPECT_EQ(Campo("TOTAL_PRODUTOS")->AsFloat(), 0);
}

TEST_F(RegrasDetalheTest, DevolucaoQueEmiteNFeTomaOProximoNumeroDS)
{
    ScriptedDialogs dialogos;
    Executa("UPDATE korva_ven.parametros SET especie_devolucao_saida = 'NFE', especie_materia_prima = 'NF'");
    // Two series with different last numbers: the next number must follow 41 of series 2 and not
    // the higher 90 of series 1.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie) VALUES (1, 1, 41, '2'), (2, 1, 90, '1')");
    NovoCabecalhoValido();
    // The number has to be empty for the company's own numbering to fill it.
    Campo("NOTA_ENTRADA")->Clear();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(2);
    ContextoCategoria ctx;
    ctx.nova = true;
    ctx.utilizaNfe = 1;
    const ExibicaoCategoria e = AplicaRegrasCategoria(*q_, ctx);
    EXPECT_TRUE(e.devolucao);
    EXPECT_TRUE(e.numeracaoPropria);
    // Last number of series 2 plus one: 41 + 1 = 42. The series goes into the header with it,
    // because the number means nothing without its series.
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 42);
    EXPECT_EQ(Campo("SERIE")->AsString(), "2");
    // The species comes from especie_devolucao_saida ('NFE') and not from especie_materia_prima
    // ('NF').
    EXPECT_EQ(Campo("ESPECIE")->AsString(), "NFE");
    EXPECT_EQ(Campo("ORIGEM")->AsString(), "D");
    // A return's partner is the client.
    EXPECT_TRUE(Campo("CODIGO_FORNECEDOR")->IsNull());

    // Without the company's NF-e the number stays the user's and the origin 'M'.
    Campo("NOTA_ENTRADA")->SetAsInteger(7);
    ctx.utilizaNfe = 0;
    // Applied again to the same header, the rule now reports that the number is not the company's
    // own and leaves the 7 alone.
    EXPECT_FALSE(AplicaRegrasCategoria(*q_, ctx).numeracaoPropria);
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 7);
    EXPECT_EQ(Campo("ORIGEM")->AsString(), "M");
}

TEST_F(RegrasDetalheTest, DevolucaoNumeradaPelaEmpresaSemNFeSegueSuasNotasDaMesmaEspecieESerie)
{
    ScriptedDialogs dialogos;
    // This switch turns on the company's numbering for returns even though ctx.utilizaNfe is 0.
    Executa("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1, especie_materia_prima = 'NF'");
    ContextoCategoria ctx;
    ctx.nova = true;
    ctx.utilizaNfe = 0;

    // Nothing issued yet in species "NF", series "1": the first number.
    NovoCabecalhoValido();
    Campo("NOTA_ENTRADA")->Clear();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(2);
    AplicaRegrasCategoria(*q_, ctx);
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 1);
    EXPECT_EQ(Campo("ESPECIE")->AsString(), "NF");
    EXPECT_EQ(Campo("SERIE")->AsString(), "1");
    // Drops the unsaved header, so the second part starts from a fresh one with its number empty
    // again.
    q_->Cancel();

    // Outgoing notes and own entries ('D') of the same species and series
    // count; another species, another series, another company or an entry
    // typed by hand ('M') do not.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) VALUES "
            "(1, 1, 41, 'NF', '1'), (2, 1, 90, 'NFE', '1'), (3, 1, 95, 'NF', '2'), (4, 2, 99, 'NF', '1')");
    GravaNota(800);
    GravaNota(801);
    // The stored invoices are changed directly in the table, to give each the origin, number,
    // species and series the case needs.
    Executa("UPDATE korva_mat.nota_entrada SET origem = 'D', nota_entrada = 57, especie = 'NF', serie = '1' "
            "WHERE sequencial_nota_entrada = 800");
    Executa("UPDATE korva_mat.nota_entrada SET origem = 'M', nota_entrada = 70, especie = 'NF', serie = '1' "
            "WHERE sequencial_nota_entrada = 801");
    NovoCabecalhoValido();
    Campo("NOTA_ENTRADA")->Clear();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(2);
    AplicaRegrasCategoria(*q_, ctx);
    // Only outgoing note 41 and own entry 57 count, and the higher one leads: 57 + 1 = 58. Letting
    // in 70, 90, 95 or 99 by mistake would give 71, 91, 96 or 100, so the wrong number tells which
    // filter failed.
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 58);

    // A number already typed stays.
    Campo("NOTA_ENTRADA")->SetAsInteger(7);
    AplicaRegrasCategoria(*q_, ctx);
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 7);
}

// The purchase order group is the default, shown only when none of the four flags is set. Fuel
// order and contract each replace it with their own group; the animal order does so too, and can
// stand beside a contract.
TEST_F(RegrasDetalheTest, GruposDaDireitaSeguemACategoria)
{
    struct Caso {
        const char* nome;
        // Category flags, written to the table in this order by the INSERT below.
        int boletim, abastecimento, contrato, animais;
        // Groups shown and the bulletin switch.
        bool grupoBoletim, ordemCompra, ordemAbastecimento, contratoDespesas, ordemAnimais;
        // Must be 0 whenever the bulletin group is hidden: "boletim e animais" has the flag set,
        // yet the animal order suppresses both the group and the switch.
        int solicitaBoletim;
    };
    const Caso casos[] = {
        {"comum", 0, 0, 0, 0, false, true, false, false, false, 0},
        {"boletim", 1, 0, 0, 0, true, false, false, false, false, 1},
        // The bulletin wins over fuel orders and contracts.
        {"boletim e abastecimento", 1, 1, 1, 0, true, false, false, false, false, 1},
        {"abastecimento", 0, 1, 0, 0, false, false, true, false, false, 0},
        {"contrato", 0, 0, 1, 0, false, false, false, true, false, 0},
        {"animais", 0, 0, 0, 1, false, false, false, false, true, 0},
        {"boletim e animais", 1, 0, 0, 1, false, false, false, false, true, 0},
        {"contrato e animais", 0, 0, 1, 1, false, false, false, true, true, 0},
    };
    ScriptedDialogs dialogos;
    ContextoCategoria ctx;
    ctx.nova = true;
    // Each case inserts a category of its own, 60 to 67, so no case changes the flags of another.
    int categoria = 60;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
                               "solicitar_boletim_ocorrencia, exige_ordem_abastecimento, contrato_despesa, "
                               "exige_ordem_compra_animais) VALUES (%1, 'Grupos', 1, %2, %3, %4, %5)")
                    .arg(categoria)
                    .arg(c.boletim)
                    .arg(c.abastecimento)
                    .arg(c.contrato)
                    .arg(c.animais));
        NovoCabecalhoValido();
        // The increment comes after the INSERT has used the id, so the header points at the
        // category just created.
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria++);
        const ExibicaoCategoria e = AplicaRegrasCategoria(*q_, ctx);
        EXPECT_EQ(e.boletimOcorrencia, c.grupoBoletim);
        EXPECT_EQ(e.ordemCompra, c.ordemCompra);
        EXPECT_EQ(e.ordemAbastecimento, c.ordemAbastecimento);
        EXPECT_EQ(e.contratoDespesas, c.contratoDespesas);
        EXPECT_EQ(e.ordemCompraAnimais, c.ordemAnimais);
        EXPECT_EQ(e.solicitaBoletimOcorrencia, c.solicitaBoletim);
        // Discards the header before the next pass opens a new one.
        q_->Cancel();
    }
}

TEST_F(RegrasDetalheTest, CategoriaSemComplementoEsvaziaAOrigem)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("NOTA_COMPLEMENTO")->SetAsInteger(55);
    Campo("SERIE_COMPLEMENTO")->SetAsString("1");
    ContextoCategoria ctx;
    ctx.nova = true;
    // The starting category takes no complement, so the result hides the origin and the number and
    // series of the original invoice are emptied. Otherwise they would be saved without being
    // seen.
    EXPECT_FALSE(AplicaRegrasCategoria(*q_, ctx).origem);
    EXPECT_TRUE(Campo("NOTA_COMPLEMENTO")->IsNull());
    EXPECT_TRUE(Campo("SERIE_COMPLEMENTO")->IsNull());

    // Category 5 does take a complement: the same number 55 now survives and the origin is shown.
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(5);
    Campo("NOTA_COMPLEMENTO")->SetAsInteger(55);
    EXPECT_TRUE(AplicaRegrasCategoria(*q_, ctx).origem);
    EXPECT_EQ(Campo("NOTA_COMPLEMENTO")->AsInteger(), 55);
}

TEST_F(RegrasDetalheTest, ModeloDeTransporteParaNFeLimpaFreteEModalidade)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
    Campo("TIPO_FRETE")->SetAsString("F");
    Campo("ID_MODALIDADE_TRANSPORTE")->SetAsInteger(3);
    // The second argument is the previous model, while the header already holds the new one. Going
    // from "57" to "55" leaves transport behind, so freight and modality, which belong to it, are
    // emptied.
    ResultadoModelo r = AplicaModeloDocumento(*q_, "57", 0);
    EXPECT_TRUE(r.mudou);
    EXPECT_FALSE(r.transporte);
    EXPECT_TRUE(Campo("TIPO_FRETE")->IsNull());
    EXPECT_TRUE(Campo("ID_MODALIDADE_TRANSPORTE")->IsNull());
    // The typed model code is also resolved to the id of its row, which is stored in the header.
    EXPECT_EQ(Campo("ID_MODELO_DOCUMENTO_EFD")->AsInteger(), 1);

    // From "01" nothing of the transport is touched; back to "57" the tab shows.
    Campo("TIPO_FRETE")->SetAsString("F");
    EXPECT_FALSE(AplicaModeloDocumento(*q_, "01", 0).transporte);
    EXPECT_EQ(Campo("TIPO_FRETE")->AsString(), "F");
    Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("57");
    EXPECT_TRUE(AplicaModeloDocumento(*q_, "55", 0).transporte);

    Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("99");
    // A code without a row warns and aborts, and the id is left empty, so the one found for an
    // earlier model does not stay beside code "99".
    EXPECT_THROW(AplicaModeloDocumento(*q_, "57", 0), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Modelo do Documento inválido ou não cadastrado!"});
    EXPECT_TRUE(Campo("ID_MODELO_DOCUMENTO_EFD")->IsNull());
}

TEST_F(RegrasDetalheTest, ModelosDeEnergiaMostramAAbaEOsDemaisZeramLigacaoETensao)
{
    ScriptedDialogs dialogos;
    // The '3' is the default that fills an empty connection type below. The '7' must not appear,
    // because the tension group is already filled when the rule runs.
    Executa("INSERT INTO korva_mat.parametro_materiais VALUES (1, '3', '7')");
    NovoCabecalhoValido();
    for (const char* modelo : {"06", "28", "29", "66"}) {
        // Emptied on each pass: the previous model has filled it, and a leftover "3" would hide a
        // model that fails to set the default.
        Campo("CODIGO_TIPO_LIGACAO")->Clear();
        Campo("CODIGO_GRUPO_TENSAO")->SetAsString("2");
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(modelo);
        EXPECT_TRUE(AplicaModeloEnergia(*q_)) << modelo;
        EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO")->AsString(), "3") << modelo;
        EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO")->AsString(), "2") << modelo;
    }
    Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
    // For other models the fields are overwritten and not merely defaulted: the "3" and "2" left
    // by the loop both become "0".
    EXPECT_FALSE(AplicaModeloEnergia(*q_));
    EXPECT_EQ(Campo("CODIGO_TIPO_LIGACAO")->AsString(), "0");
    EXPECT_EQ(Campo("CODIGO_GRUPO_TENSAO")->AsString(), "0");
}

TEST_F(RegrasDetalheTest, NotaDeProdutorRuralGuardaEspecieESerieDoProdutorSobreAsDoModelo)
{
    ScriptedDialogs dialogos;
    // Ties category 1 to a document model with defaults of its own, species NF and series 7, and
    // marks it as rural producer. Both sources now offer a species, so the test can tell which one
    // wins.
    Executa("UPDATE korva_fis.modelo_documento_efd SET especie_padrao = 'NF', serie_padrao = '7' WHERE codigo = '01';"
            "UPDATE korva_ven.parametros SET especie_nfe_ent_produtor_rural = 'NFP';"
            "UPDATE korva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 2, nfe_produtor_rural = 1 "
            "WHERE sequencial_categoria_entrada = 1");
    NovoCabecalhoValido();
    ContextoCategoria ctx;
    ctx.nova = true;
    EXPECT_EQ(AplicaRegrasCategoria(*q_, ctx).nfeProdutorRural, 1);
    // The producer's NFP and 920 win over the model's NF and 7.
    EXPECT_EQ(Campo("ESPECIE")->AsString(), "NFP");
    EXPECT_EQ(Campo("SERIE")->AsString(), "920");
    EXPECT_EQ(Campo("ORIGEM")->AsString(), "M");

    // Any other category takes the model's own.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET nfe_produtor_rural = 0 WHERE sequencial_categoria_entrada = 1");
    // Run again on the same header, the rule replaces the species and series it wrote before: with
    // the flag off, NFP and 920 give way to the model's defaults.
    AplicaRegrasCategoria(*q_, ctx);
    EXPECT_EQ(Campo("ESPECIE")->AsString(), "NF");
    EXPECT_EQ(Campo("SERIE")->AsString(), "7");
}
