// The older detail's header: the party resolved from a code or a tax number,
// the carrier a CT-e's party brings, and the company, series and value
// fields with their checks.
#include "tests/invoice_entry/TelaAntigaCabecalhoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBDateEdit.h"

#include <QLineEdit>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The trailing space is part of the expected text. The recorded dialogs are compared as whole
// strings, so trimming it here would fail that comparison.
const QString kInativo =
    QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

// Adds nothing to the fixture and only gives these tests a suite name of their own. Each test gets
// the detail inside a lambda from Novo, for a new invoice, or Altera, for a stored one, and calls
// the detail's event handlers directly. The ScriptedDialogs object is declared outside the lambda,
// so the messages it recorded can still be read after the lambda has ended.
class ParceiroTelaAntigaTest : public TelaAntigaCabecalhoFixture {};

// Types a value into the party code and leaves it.
void DigitaCodigo(TF_Nota_Entrada_Detalhe& d, const QVariant& codigo)
{
    // Enter runs on the old code and exit on the new one, the same sequence a user's typing gives.
    // Keep the three steps in this order, since the tests tell a changed code from an unchanged
    // one.
    d.DBEdit1Enter();
    // CampoParceiro names the field in use, CODIGO_CLIENTE under category 42 for instance, so one
    // helper serves suppliers and clients. It is asked on each call because the category can
    // change between two calls.
    auto* campo = d.CabecalhoNota().FieldByName(d.CampoParceiro());
    // An invalid QVariant stands for an emptied edit and leaves the field null, which is not the
    // same as typing 0.
    if (codigo.isValid())
        campo->SetValue(codigo);
    else
        campo->Clear();
    // An exception from the exit handler passes through this helper, so a refused code is checked
    // with EXPECT_THROW around the whole call.
    d.DBEdit1Exit();
}

}  // namespace

// The typed name serves as a marker: supplier 100 is registered as "Fazenda Boa Vista", so as long
// as "Nome digitado" survives, the supplier has not been read again.
TEST_F(ParceiroTelaAntigaTest, CodigoInalteradoNaoReleNadaEOutroCodigoTrazOFornecedor)
{
    GravaNota(50);
    ScriptedDialogs dialogos;
    Altera(dialogos, 50, [](TF_Nota_Entrada_Detalhe& d) {
        Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Nome digitado");
        DigitaCodigo(d, 100);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Nome digitado");
        // The tax number retyped alone leaves the supplier as it was.
        d.DBEdit1Enter();
        // This number belongs to supplier 103, as the checks after typing 103 show. Had the exit
        // resolved the supplier from it, the code would have become 103 instead of staying 100.
        Campo(d, "CGC_FORNECEDOR")->SetAsString("66777888000103");
        d.DBEdtCNPJPessoaExit();
        EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR")->AsInteger(), 100);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Nome digitado");

        DigitaCodigo(d, 103);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Transportes Goiás");
        EXPECT_EQ(Campo(d, "NOME_CLIENTE_FORNECEDOR")->AsString(), "Transportes Goiás");
        EXPECT_EQ(Campo(d, "CGC_FORNECEDOR")->AsString(), "66777888000103");
        EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR")->AsString(), "GO");
        EXPECT_EQ(Campo(d, "CODIGO_CLIENTE_FORNECEDOR")->AsInteger(), 103);
        // An emptied code empties the tax number and the supplier.
        DigitaCodigo(d, QVariant());
        EXPECT_TRUE(Campo(d, "CGC_FORNECEDOR")->IsNull());
        EXPECT_TRUE(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->IsNull());
    });
    // The silence covers every step above, the emptied code included. The joined texts are printed
    // only when the check fails, to show which message appeared.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

// Counterpart of the typed code: picking the same 100 in the lookup does replace the marker name
// with the registered one, although the code itself has not changed.
TEST_F(ParceiroTelaAntigaTest, LupaSempreRelêOFornecedorEscolhido)
{
    GravaNota(51);
    ScriptedDialogs dialogos;
    Altera(dialogos, 51, [&](TF_Nota_Entrada_Detalhe& d) {
        Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Nome digitado");
        // The choice is scripted before the click because the lookup opens and closes inside the
        // click handler. The first argument names the column and the value picks the row.
        Escolhe(dialogos, QStringLiteral("Código"), 100);
        d.b_fornecedorClick();
        EXPECT_EQ(d.codigo_fornecedor_pesquisa_lupa, 100);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Fazenda Boa Vista");
        // Closing the lookup changes nothing.
        Escolhe(dialogos, QStringLiteral("Código"), QVariant());
        d.b_fornecedorClick();
        EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR")->AsInteger(), 100);
    });
}

TEST_F(ParceiroTelaAntigaTest, TresFornecedoresDeUmCNPJAbremAEscolhaESemEscolhaFicaSoOCNPJ)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        QStringList oferecidos;
        // The invalid QVariant closes the choice without picking a row, while the list behind the
        // pointer collects the codes that were offered.
        Escolhe(dialogos, QStringLiteral("Código"), QVariant(), &oferecidos);
        d.DBEdit1Enter();
        Campo(d, "CGC_FORNECEDOR")->SetAsString("12345678000199");
        d.DBEdtCNPJPessoaExit();
        // List equality checks count and order too, so a fourth supplier or another sorting would
        // fail here.
        EXPECT_EQ(oferecidos, (QStringList{"110", "111", "112"}));
        EXPECT_TRUE(Campo(d, "CODIGO_FORNECEDOR")->IsNull());
        EXPECT_TRUE(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->IsNull());
        EXPECT_TRUE(Campo(d, "UF_CLIENTE_FORNECEDOR")->IsNull());
        EXPECT_EQ(Campo(d, "CGC_FORNECEDOR")->AsString(), "12345678000199");

        // The one chosen comes with its name and state.
        Escolhe(dialogos, QStringLiteral("Código"), 112);
        // The tax number is not typed again: the first pass left it in the field with no supplier
        // code, and entering and leaving once more is enough to reopen the choice.
        d.DBEdit1Enter();
        d.DBEdtCNPJPessoaExit();
        EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR")->AsInteger(), 112);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Frigorífico Alfa Filial Sul");
        EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR")->AsString(), "GO");
    });
    // Picking among twins shows no message of its own.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

TEST_F(ParceiroTelaAntigaTest, FornecedorInativadoAvisaEDeixaOFornecedorVazio)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        // The abort comes on top of the message, which is recorded and compared after the lambda.
        // The fields checked next must be null even though 101 was written to the code before the
        // exit.
        EXPECT_THROW(DigitaCodigo(d, 101), platform::EAbort);
        for (const char* coluna : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "CGC_FORNECEDOR",
                                   "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
            EXPECT_TRUE(Campo(d, coluna)->IsNull()) << coluna;
        // The exit's end still runs: the hints are back over the empty edits.
        EXPECT_FALSE(d.Controle("edtCodTransparente")->isHidden());
        // isHidden reads the control's own hidden state, whereas isVisible would also depend on
        // its parent widgets being on screen.
        EXPECT_TRUE(d.Controle("DBEdit1")->isHidden());
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{kInativo});
}

TEST_F(ParceiroTelaAntigaTest, PaisDaEntidadeDecideAMascaraDaPlacaETipoEstrangeiroLiberaONumero)
{
    // The mask is stored before the detail opens, so the new invoice starts with it already in the
    // parameters.
    Executa("UPDATE korva_mat.nota_entrada_parametros SET mascara_numero_documento = '999.999.999'");
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        struct Caso {
            int fornecedor;
            const char* mascaraPlaca;
            const char* mascaraNumero;
        };
        // The order matters: 114 empties the number's mask, so 100 after it also proves that the
        // mask comes back. 113 and 100 differ only in the plate mask.
        for (const Caso c : {Caso{113, "LLL 0A00", "999.999.999"}, Caso{114, "", ""}, Caso{100, "", "999.999.999"}}) {
            SCOPED_TRACE(c.fornecedor);
            DigitaCodigo(d, c.fornecedor);
            EXPECT_EQ(Campo(d, "PLACA_VEICULO")->EditMask, QLatin1String(c.mascaraPlaca));
            EXPECT_EQ(Campo(d, "NOTA_ENTRADA")->EditMask, QLatin1String(c.mascaraNumero));
            EXPECT_EQ(Campo(d, "NOTA_ENTRADA")->DisplayFormat, QLatin1String(c.mascaraNumero));
        }
    });
}

TEST_F(ParceiroTelaAntigaTest, ClienteReLidoACadaSaidaComAPropriedadeDaSuaEntidade)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 42);
        // Without the client field in use, the codes below would go to the supplier. A failed
        // ASSERT leaves only the lambda, and the test goes on after Novo.
        ASSERT_EQ(d.CampoParceiro(), "CODIGO_CLIENTE");
        DigitaCodigo(d, 200);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_CLIENTE")->AsString(), "Supermercado Central");
        EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR")->AsString(), "SP");
        EXPECT_FALSE(d.Controle("panel_propriedade")->isHidden());
        // Unlike a supplier, the same client code is read again.
        Executa("UPDATE korva_fin.cliente SET razao_social = 'Supermercado Central II' WHERE codigo_cliente = 200");
        // The name was changed in the table while the code stayed 200, so "Supermercado Central
        // II" can only come from a new read.
        DigitaCodigo(d, 200);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_CLIENTE")->AsString(), "Supermercado Central II");
        // The property's city gives the party's state.
        Escolhe(dialogos, QStringLiteral("Código"), 6);
        d.b_propriedadeClick();
        EXPECT_EQ(Campo(d, "DESC_PROPRIEDADE_RURAL")->AsString(), "Sítio Central");
        EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR")->AsString(), "GO");
        DigitaCodigo(d, 200);
        // The client alone gave SP. With property 6 chosen, reading the same client again must
        // keep the property's GO and not fall back to SP.
        EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR")->AsString(), "GO");
        // An unknown client empties the party.
        DigitaCodigo(d, 999);
        // An unknown client raises no abort, unlike an inactive supplier or an unknown company:
        // the call stands outside EXPECT_THROW, and an exception would fail the test.
        EXPECT_TRUE(Campo(d, "RAZAO_SOCIAL_CLIENTE")->IsNull());
        EXPECT_TRUE(Campo(d, "CGC_CLIENTE")->IsNull());
    });
}

TEST_F(ParceiroTelaAntigaTest, NFOrigemEscolhidaTrazNumeroSerieEOParceiroDela)
{
    GravaNota(52);
    // Moves invoice 52 to supplier 103, which leaves supplier 100 without it. The empty lookup at
    // the end of the test depends on this.
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103, nota_entrada = 7777, serie = '3' "
            "WHERE sequencial_nota_entrada = 52");
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        QStringList oferecidas;
        Escolhe(dialogos, QStringLiteral("Chave NF"), 52, &oferecidas);
        d.b_NF_OrigemClick();
        EXPECT_EQ(oferecidas, QStringList{"52"});
        EXPECT_EQ(Campo(d, "NOTA_COMPLEMENTO")->AsInteger(), 7777);
        EXPECT_EQ(Campo(d, "SERIE_COMPLEMENTO")->AsString(), "3");
        EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR")->AsInteger(), 103);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Transportes Goiás");
        // With a party set only its invoices are offered, bound as a value.
        oferecidas.clear();
        // The list was cleared first because it still held "52" from the first lookup, which would
        // hide an empty result. The party is then written straight to the field, without the
        // code's exit handler.
        Escolhe(dialogos, QStringLiteral("Chave NF"), QVariant(), &oferecidas);
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(100);
        d.b_NF_OrigemClick();
        EXPECT_TRUE(oferecidas.isEmpty()) << oferecidas.join(',').toStdString();
    });
}

// A CT-e's party brings the carrier whose entity id is the party's code.
TEST_F(ParceiroTelaAntigaTest, TransportadoraDoCTeTrocaCalaNaNovaEPerguntaNaGravada)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 40);
        ASSERT_EQ(Campo(d, "CODIGO_MODELO_DOCUMENTO")->AsString(), "57");
        ASSERT_TRUE(AbaVisivel(d.PageControl2, "tbsTransporte"));
        // Carrier 301 is put in first so that a swap can be seen: party 103 must replace it with
        // 300, and no question may be asked on a new invoice.
        Campo(d, "SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(301);
        DigitaCodigo(d, 103);
        EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 300);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL")->AsString(), "Cargas Goiás Ltda");
        EXPECT_EQ(Campo(d, "PLACA_VEICULO")->AsString(), "GOI1A23");
        // A party no carrier belongs to takes the carrier away.
        DigitaCodigo(d, 100);
        EXPECT_TRUE(Campo(d, "SEQUENCIAL_TRANSPORTADORA")->IsNull());
        // Back to NF-e: no transport tab, no freight type or modality.
        EXPECT_EQ(Campo(d, "TIPO_FRETE")->AsString(), "F");
        // The freight type was just checked to be "F", so finding it null after the model's exit
        // shows that the exit cleared it and that it was not empty all along.
        Campo(d, "CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
        d.DBEdtModeloDocumentoExit();
        EXPECT_FALSE(AbaVisivel(d.PageControl2, "tbsTransporte"));
        EXPECT_TRUE(Campo(d, "TIPO_FRETE")->IsNull());
        EXPECT_TRUE(Campo(d, "CODIGO_MODALIDADE_TRANSPORTE")->IsNull());
        EXPECT_TRUE(Campo(d, "DESCRICAO_MODALIDADE_TRANSP")->IsNull());
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();

    // The last argument is a list of SQL assignments for the stored invoice. It starts with
    // carrier 301, the value that the answer No must keep.
    NotaDaCategoria(53, 40, "id_modelo_documento_efd = 3, sequencial_transportadora = 301");
    const QString pergunta = QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?");
    Altera(dialogos, 53, [&](TF_Nota_Entrada_Detalhe& d) {
        // The answer is queued before the code is typed, because the question is asked inside the
        // exit handler.
        dialogos->Answer(mrNo);
        DigitaCodigo(d, 103);
        EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 301);
        dialogos->Answer(mrYes);
        // Another party is needed for the second question: 103 is already the supplier after the
        // answer No, and typing an unchanged supplier code reads nothing.
        DigitaCodigo(d, 113);
        EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 302);
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL")->AsString(), "Transbrasil SA");
        // Leaving the model unchanged brings no carrier in.
        Campo(d, "SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(301);
        // The field was set back to 301 while party 113 would bring 302, so a carrier lookup on
        // this exit would show.
        d.DBEdtModeloDocumentoExit();
        EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 301);
    });
    EXPECT_EQ(dialogos->Texts(), (QStringList{pergunta, pergunta}));
}

TEST_F(ParceiroTelaAntigaTest, ModeloDesconhecidoVoltaAosDados)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        // Another tab is made current first, so that ending on TabSheetDados proves that the
        // handler switched the page.
        d.PageControl1->setCurrentWidget(d.Controle("tabAnexos"));
        d.Controle("DBEdtModeloDocumento")->setFocus();
        Campo(d, "CODIGO_MODELO_DOCUMENTO")->SetAsString("99");
        EXPECT_THROW(d.DBEdtModeloDocumentoExit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{"Modelo do Documento inválido ou não cadastrado!"});
        EXPECT_EQ(d.PageControl1->currentWidget()->objectName(), "TabSheetDados");
        EXPECT_TRUE(Campo(d, "ID_MODELO_DOCUMENTO_EFD")->IsNull());
        EXPECT_TRUE(Campo(d, "DESCRICAO_MODELO_DOCUMENTO")->IsNull());
        dialogos->ClearShown();
    });
}

TEST_F(ParceiroTelaAntigaTest, EmpresaNaoPermitidaEsvaziaAEmpresa)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        // A permitted company comes first to show that the exit fills the name and the country.
        // Only then is 99 refused, with its message, an abort and an emptied code.
        Campo(d, "CODIGO_EMPRESA")->SetAsInteger(2);
        d.DBEdit5Exit();
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_EMPRESA")->AsString(), "Frigorífico Oriental SA");
        EXPECT_EQ(Campo(d, "CODIGO_PAIS")->AsInteger(), 598);
        // Typed in the company edit, which keeps the focus.
        d.Controle("DBEdit5")->setFocus();
        Campo(d, "CODIGO_EMPRESA")->SetAsInteger(99);
        EXPECT_THROW(d.DBEdit5Exit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{"Empresa não permitida ou não cadastrada!"});
        EXPECT_TRUE(Campo(d, "CODIGO_EMPRESA")->IsNull());
        dialogos->ClearShown();
    });
}

TEST_F(ParceiroTelaAntigaTest, SerieNoFormatoDoModeloDaCategoria)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 41);
        Campo(d, "SERIE")->SetAsString("1");
        // Runs the handler through the edit's own exit event, so the link between the edit and the
        // handler is tested along with the padding of "1" to "001".
        Edit(d, "DBEdit3")->OnExit();
        EXPECT_EQ(Campo(d, "SERIE")->AsString(), "001");
        // A model without a layout keeps the series as typed.
        EscolheCategoria(d, 1);
        Campo(d, "SERIE")->SetAsString("7");
        Edit(d, "DBEdit3")->OnExit();
        EXPECT_EQ(Campo(d, "SERIE")->AsString(), "7");
    });
}

TEST_F(ParceiroTelaAntigaTest, BoletimVinculadoTravaValorProdutosEDatas)
{
    // Invoices 60 (category 42) and 62 (category 43, issued by the company)
    // have a bulletin; 61 has none.
    NotaDaCategoria(60, 42, "codigo_fornecedor = NULL, codigo_cliente = 200, total_produtos = 500");
    NotaDaCategoria(61, 42, "codigo_fornecedor = NULL, codigo_cliente = 200, total_produtos = 500");
    NotaDaCategoria(62, 43, "codigo_fornecedor = NULL, codigo_cliente = 200, total_produtos = 500");
    // Both bulletins hang on order 700, which the issued invoice 90 carries. They differ in
    // operacao and in the entry invoice they point to, 60 or 62.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_pedido) "
            "VALUES (90, 4410, 1, '1', 700);"
            "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
            "codigo_empresa, codigo_cliente, sequencial_nota_entrada) VALUES (1, 700, 'I', 1, 200, 60), "
            "(2, 700, 'P', 1, 200, 62)");
    const QString valorProdutos = QStringLiteral(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ");
    ScriptedDialogs dialogos;
    Altera(dialogos, 60, [](TF_Nota_Entrada_Detalhe& d) {
        // Entering the field is already refused, before anything is typed. The 500 must survive,
        // because an entry that is allowed sets the value to 0, as invoice 61 shows.
        EXPECT_THROW(d.DBEdit7Enter(), platform::EAbort);
        EXPECT_EQ(Campo(d, "TOTAL_PRODUTOS")->AsInteger(), 500);
        // The bulletin of a return the company does not issue locks no date.
        d.DBDateEdit1Enter();
        EXPECT_FALSE(d.Controle<DBDateEdit>("DBDateEdit1")->isReadOnly());
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{valorProdutos});
    Altera(dialogos, 61, [](TF_Nota_Entrada_Detalhe& d) {
        // Without a bulletin the products value starts over.
        d.DBEdit7Enter();
        EXPECT_EQ(Campo(d, "TOTAL_PRODUTOS")->AsInteger(), 0);
    });
    // The message from invoice 60 is still recorded and would otherwise stand first in the list
    // compared at the end.
    dialogos->ClearShown();
    Altera(dialogos, 62, [](TF_Nota_Entrada_Detalhe& d) {
        // The date edits warn and turn read-only but do not abort, so both calls run one after the
        // other and their messages come in this order, entry date before issue date.
        d.DBDateEdit1Enter();
        d.DBDateEdit2Enter();
        EXPECT_TRUE(d.Controle<DBDateEdit>("DBDateEdit1")->isReadOnly());
        EXPECT_TRUE(d.Controle<DBDateEdit>("DBDateEdit2")->isReadOnly());
    });
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na "
                           "Nota de Entrada ",
                           "Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na "
                           "Nota de Entrada "}));
}

TEST_F(ParceiroTelaAntigaTest, ValoresRecalculamOTotalEPedemORecalculoDosItens)
{
    GravaNota(63);
    ScriptedDialogs dialogos;
    Altera(dialogos, 63, [](TF_Nota_Entrada_Detalhe& d) {
        d.DBEdit7Enter();
        Campo(d, "TOTAL_PRODUTOS")->SetAsString("1000.10");
        d.DBEdit7Exit();
        // The expected amounts are parsed from text because a binary floating-point literal cannot
        // hold 1000.10 exactly.
        EXPECT_EQ(Campo(d, "VALOR_TOTAL")->AsDecimal(), platform::Decimal::Parse(u"1000.10"));
        // Entering the field set the products value to 0, so the old value is zero and the new one
        // is 1000.10.
        EXPECT_EQ(d.old_total_produtos, platform::Decimal());
        EXPECT_EQ(d.new_total_produtos, platform::Decimal::Parse(u"1000.10"));
        Campo(d, "DESCONTOS")->SetAsString("0.10");
        d.DBEdit8Exit();
        d.DBEdit9Enter();
        Campo(d, "DESPESAS_ACESSORIAS")->SetAsString("25");
        d.DBEdit9Exit();
        // 1000.10 less the discount of 0.10 plus 25 of expenses gives 1025.00. The freight of 5
        // below raises it to 1030.00.
        EXPECT_EQ(Campo(d, "VALOR_TOTAL")->AsDecimal(), platform::Decimal::Parse(u"1025.00"));
        EXPECT_EQ(d.new_descontos, platform::Decimal::Parse(u"0.10"));
        EXPECT_EQ(d.new_despesas_acessorias, platform::Decimal::Parse(u"25"));
        // An invoice without items has nothing to apportion: the recalculation
        // takes the amounts as apportioned.
        EXPECT_EQ(d.old_despesas_acessorias, platform::Decimal());
        Campo(d, "FRETE")->SetAsString("5");
        Edit(d, "DBEdit6")->OnExit();
        EXPECT_EQ(Campo(d, "VALOR_TOTAL")->AsDecimal(), platform::Decimal::Parse(u"1030.00"));
    });
}
