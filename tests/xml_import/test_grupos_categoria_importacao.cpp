// The import window's category groups: bulletins, cattle orders, contract and parcel.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/xml_import/GruposCategoriaImportacao.h"
#include "src/xml_import/RegistroNotaImportada.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The issuer's CNPJ is the one SetUp gives to entity and supplier 9601, so the supplier's
// contracts and the customer's bulletins in these tests hang on it. One item of 1 x 10 makes up
// the total of 10.00.
const QByteArray kNota =
    "<ide><nNF>77</nNF><serie>1</serie><dhEmi>2024-02-20T10:00:00-03:00</dhEmi></ide>"
    "<emit><CNPJ>34128745000152</CNPJ><xNome>Alimentos</xNome><enderEmit><UF>SP</UF></enderEmit></emit>"
    "<dest><CNPJ>11222333000181</CNPJ></dest>"
    "<det nItem=\"1\"><prod><cProd>A1</cProd><xProd>SAL</xProd><CFOP>6102</CFOP><uCom>KG</uCom>"
    "<qCom>1</qCom><vUnCom>10</vUnCom><vProd>10</vProd></prod><imposto/></det>"
    "<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>";

// The search operator the last lookup opened with.
QString operadorDaPesquisa;

// Picks the row of the lookup whose first column holds the value.
void Escolhe(ScriptedDialogs& dialogos, qint64 valor, QStringList* listados = nullptr)
{
    // This only queues the answer: the lambda runs when the next click opens the lookup, so call
    // it before the click. It holds listados as a plain pointer, and the caller's list has to live
    // until that click has returned.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([valor, listados](TF_PesquisaGlobal5& f) {
        operadorDaPesquisa = f.ComboBox2->currentText();
        // The rows are gathered before one is picked, so a test can check what the lookup offered
        // as well as what came of the choice.
        for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
            if (listados)
                *listados << f.Query.Fields(0)->AsString();
        // A value that is not among the offered rows cancels the lookup instead of accepting
        // whatever row the cursor stands on.
        if (!f.Query.Locate(f.Query.Fields(0)->FieldName(), valor))
            return platform::ui::mrCancel;
        return platform::ui::mrOk;
    });
}

// Each test starts with the window already loaded with kNota, for company 1 in MT and with
// supplier 9601 known. The services for titles and rules are the fixture's own objects, and
// dialogs are answered from a script, so clicks can be made without a user.
class GruposCategoriaTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // Company 1 may already be in the database, and then its row is left as it is. The window
        // does not depend on that row for its state, which is set by hand below.
        ExecutaScript(banco_, QStringLiteral(
            "INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) VALUES "
            "(9601, '34128745000152', 'Alimentos Ltda.', 'SP', 1), (9602, '1', 'João Pecuarista', 'MT', 1);\n"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (9601, '34128745000152', 'SP', 9601);\n"
            "INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') ON CONFLICT (codigo_empresa) DO NOTHING;\n"));
        // The window is created with no owner, so TearDown has to delete it. It is the V3_Novo
        // form but is held through the base type, which has the members the tests use.
        janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        // The window gets bare pointers to fixture members, set before anything is loaded. They
        // stay valid because TearDown deletes the window before those members are destroyed.
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().ufEmpresa = QStringLiteral("MT");
        janela_->Importacao().especie = QStringLiteral("NFE");
        janela_->Importacao().xml = NFe(kNota);
        // The kind, the company and the XML must be in place before these two calls, which take
        // the document into the window in this order.
        janela_->ExecutaWS(QStringLiteral("NFE"));
        janela_->CarregaDadosNotaFiscal();
        // The due-date checks compare against this entry date: 29/02/2024 is refused as earlier,
        // 01/03/2024 is accepted.
        janela_->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    }

    void TearDown() override
    {
        // The window goes first, while the database set up by the base class is still there.
        delete janela_.data();
        BancoDeTeste::TearDown();
    }

    TitulosVazios titulos_;
    RegrasDesligadas regras_;
    // A QPointer turns null if the window is destroyed earlier by other means, and the delete in
    // TearDown then does nothing.
    QPointer<TF_Nota_Entrada_DE_PARA_Produtos> janela_;
    ScriptedDialogs dialogos_;
};

TEST_F(GruposCategoriaTest, ABulletinOfTheIssuersCustomerAddsOneRowFromItsFirstItem)
{
    // No customer has the issuer's CNPJ yet, so the click ends in the message. No lookup answer is
    // queued because none should open.
    janela_->Tela().btnAdicionaBO->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Cliente não encontrado! ")});
    EXPECT_EQ(janela_->Tela().RxMemoryBO.RecordCount(), 0);

    // Customer 9611 has a CNPJ of its own but names the issuer's as its head office, which is what
    // brings its bulletin 9620 into the list. Bulletin 9620 has three items, yet must give a
    // single row.
    ExecutaScript(banco_, QStringLiteral(
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) VALUES (9610, 'Alimentos', '34128745000152', 9601),"
        " (9611, 'Alimentos Filial', '34128745000233', NULL);\n"
        "UPDATE korva_fin.cliente SET cgc_matriz = '34128745000152' WHERE codigo_cliente = 9611;\n"
        "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, data, "
        " codigo_empresa, codigo_cliente, gera_recepcao_fisica, nota_entrada) VALUES "
        " (9620, 7001, 'P', DATE '2024-02-10', 1, 9611, 1, 0),"   // the group's branch
        " (9621, 7002, 'I', DATE '2024-02-11', 1, 9610, 0, 1),"   // already on an invoice
        " (9622, 7003, 'R', DATE '2024-02-12', 1, 9610, 0, 0),"   // operation R
        " (9623, 7004, 'I', DATE '2024-02-13', 1, 9610, 0, 0);\n"   // no items
        "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto) VALUES "
        " (1, 9620, 11), (2, 9620, 12), (3, 9620, 13);\n"
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) VALUES (9630, 5551, 7001);\n"));
    dialogos_->ClearShown();
    QStringList listados;
    Escolhe(dialogos_, 9620, &listados);
    janela_->Tela().btnAdicionaBO->click();
    // Of the four bulletins two remain. 9623 is offered although it has no items: that is noticed
    // only after it is chosen.
    EXPECT_EQ(listados, (QStringList{QStringLiteral("9620"), QStringLiteral("9623")}));
    EXPECT_EQ(operadorDaPesquisa, QStringLiteral("Iniciado"));
    ASSERT_EQ(janela_->Tela().RxMemoryBO.RecordCount(), 1);
    // The customer kept is the issuer's own, 9610, even though the chosen bulletin belongs to the
    // branch 9611.
    EXPECT_EQ(janela_->ClienteBoletim(), 9610);
    // Reads the current row, which is enough here as the table holds exactly one. The invoice
    // number 5551 is found through order 7001, physical reception 1 reads "Sim" and operation P
    // reads "Parcial".
    auto campo = [&](const char* nome) { return janela_->Tela().RxMemoryBO.FieldByName(nome)->AsString(); };
    EXPECT_EQ(campo("SEQUENCIAL_PEDIDO"), QStringLiteral("7001"));
    EXPECT_EQ(campo("NF"), QStringLiteral("5551"));
    EXPECT_EQ(campo("DESC_RECEPCAO_FISICA"), QStringLiteral("Sim"));
    EXPECT_EQ(campo("TIPO_DEVOLUCAO"), QStringLiteral("Parcial"));

    // The refused bulletin must leave the row of 9620 alone, so the count stays at 1.
    Escolhe(dialogos_, 9623);
    janela_->Tela().btnAdicionaBO->click();
    EXPECT_EQ(dialogos_->Texts().last(),
              QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    EXPECT_EQ(janela_->Tela().RxMemoryBO.RecordCount(), 1);

    // The confirmation is answered in advance because the click does not return until the question
    // is closed.
    dialogos_->Answer(platform::ui::mrYes);
    janela_->Tela().btnExcluiBO->click();
    EXPECT_EQ(janela_->Tela().RxMemoryBO.RecordCount(), 0);
}

TEST_F(GruposCategoriaTest, ACattleOrderIsListedWithItsRancherAndProperty)
{
    // The rancher is named twice on purpose: "João" in pecuarista and "João Pecuarista" in entity
    // 9602, to which the property points.
    ExecutaScript(banco_, QStringLiteral(
        "INSERT INTO korva_pec.pecuarista (id_pecuarista, nome) VALUES (9640, 'João');\n"
        "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, id_entidade) VALUES "
        " (9641, 'Fazenda Boa Vista', 9640, 9602);\n"
        "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total, data_emissao) VALUES "
        " (9650, 9641, 125000.50, DATE '2024-02-01'), (9651, 9641, 0, DATE '2024-02-02');\n"));
    QStringList listados;
    Escolhe(dialogos_, 9650, &listados);
    janela_->Tela().btnAdicionaOcAnimais->click();
    EXPECT_EQ(listados, QStringList{QStringLiteral("9650")}) << "orders of no value are not offered";
    EXPECT_EQ(operadorDaPesquisa, QStringLiteral("Iniciado"));
    ASSERT_EQ(janela_->Tela().RxMemoryOcAnimais.RecordCount(), 1);
    // The name shown is the one of the property's entity, not the shorter one of the pecuarista
    // row.
    EXPECT_EQ(janela_->Tela().RxMemoryOcAnimais.FieldByName("PECUARISTA")->AsString(), QStringLiteral("João Pecuarista"));
    EXPECT_EQ(janela_->Tela().RxMemoryOcAnimais.FieldByName("PROPRIEDADE")->AsString(), QStringLiteral("Fazenda Boa Vista"));
    // Compared as a decimal, so the 50 cents must come through exactly and the text format plays
    // no part.
    EXPECT_EQ(janela_->Tela().RxMemoryOcAnimais.FieldByName("VALOR_TOTAL")->AsDecimal(), platform::Decimal::Parse(QStringLiteral("125000.50")));
}

TEST_F(GruposCategoriaTest, AContractAndItsParcelFillTheDueDateAndValue)
{
    // Each contract tests one condition: 9660 has two open parcels, 9661 belongs to supplier 4444,
    // and the only parcel of 9662 was settled on 1 March.
    ExecutaScript(banco_, QStringLiteral(
        "INSERT INTO korva_fin.contrato (id_contrato, descricao, codigo_fornecedor) VALUES "
        " (9660, 'Manutenção', 9601), (9661, 'Limpeza', 4444), (9662, 'Quitado', 9601);\n"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento, valor, id_contrato, data_baixa) VALUES "
        " (9670, 'CT-1', DATE '2024-03-10', 1500.00, 9660, NULL),"
        " (9671, 'CT-2', DATE '2024-04-10', 1500.00, 9660, NULL),"
        " (9672, 'LP-1', DATE '2024-03-10', 300.00, 9661, NULL),"
        " (9673, 'QT-1', DATE '2024-03-10', 300.00, 9662, DATE '2024-03-01');\n"));
    QStringList listados;
    Escolhe(dialogos_, 9660, &listados);
    janela_->Tela().btnContrato->click();
    EXPECT_EQ(listados, QStringList{QStringLiteral("9660")}) << "only the supplier's contracts with a pending value";
    EXPECT_EQ(operadorDaPesquisa, QStringLiteral("Iniciado"));
    // Emptied so that the next check proves the parcel lookup set the operator, and does not pass
    // on what the contract lookup left.
    operadorDaPesquisa.clear();
    EXPECT_EQ(janela_->Tela().txtContrato->text(), QStringLiteral("Manutenção"));

    // The parcel is picked by its sequence number 9671, but what the window keeps is the title
    // number, CT-2.
    Escolhe(dialogos_, 9671);
    janela_->Tela().btnParcela->click();
    EXPECT_EQ(operadorDaPesquisa, QStringLiteral("Iniciado"));
    EXPECT_EQ(janela_->NumeroTituloContrato(), QStringLiteral("CT-2"));
    EXPECT_EQ(janela_->Tela().edtDataVencimento->text(), QStringLiteral("10/04/2024"));
    // The stored 1500.00 is shown in the Brazilian way, with a point for thousands and a comma for
    // decimals.
    EXPECT_EQ(janela_->Tela().txtValor->text(), QStringLiteral("1.500,00"));

    // A parcel that does not exist keeps what was there.
    janela_->Tela().edtParcela->setText(QStringLiteral("CT-9"));
    janela_->edtParcelaExit();
    EXPECT_EQ(janela_->Tela().edtDataVencimento->text(), QStringLiteral("10/04/2024"));

    // Another supplier's contract typed is accepted; a settled one shows no description.
    janela_->Tela().edtContrato->setText(QStringLiteral("9661"));
    // Setting the text moves no focus, so the exit handler is called by hand, as it would run when
    // the user leaves the edit.
    janela_->edtContratoExit();
    EXPECT_EQ(janela_->Tela().txtContrato->text(), QStringLiteral("Limpeza"));
    janela_->Tela().edtContrato->setText(QStringLiteral("9662"));
    janela_->edtContratoExit();
    // Contract 9662 is the supplier's own but has nothing left to pay: the description is emptied
    // while the typed number stays in the edit.
    EXPECT_EQ(janela_->Tela().txtContrato->text(), QString());
    EXPECT_EQ(janela_->Tela().edtContrato->text(), QStringLiteral("9662"));
}

// The register only as far as the parcel's title number reaches it.
class RegistroTituloContrato : public RegistroNotaImportada {
public:
    // Kept in order of arrival, so one comparison shows which numbers came, in what order, and
    // that no other did.
    QStringList numeros;
    bool ListaAberta() override { return false; }
    void PosicionaNota(qint64, qint64) override {}
    void FechaNota() override {}
    void AbreNota() override {}
    void DefineNumeroTituloContrato(const QString& numero) override { numeros << numero; }
};

TEST_F(GruposCategoriaTest, TheChosenParcelsTitleNumberGoesToTheRegister)
{
    ExecutaScript(banco_, QStringLiteral(
        "INSERT INTO korva_fin.contrato (id_contrato, descricao, codigo_fornecedor) VALUES (9660, 'Manutenção', 9601);\n"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento, valor, id_contrato) VALUES "
        " (9670, 'CT-1', DATE '2024-03-10', 1500.00, 9660), (9671, 'CT-2', DATE '2024-04-10', 1500.00, 9660);\n"));
    RegistroTituloContrato registro;
    // The register is reached through a global pointer, here to a local object. It has to be reset
    // before the test ends, or later tests would call into a destroyed object.
    DefineRegistroNotasImportadas(&registro);
    janela_->Tela().edtContrato->setText(QStringLiteral("9660"));
    janela_->edtContratoExit();
    Escolhe(dialogos_, 9671);
    janela_->Tela().btnParcela->click();
    janela_->Tela().edtParcela->setText(QStringLiteral("CT-1"));
    janela_->edtParcelaExit();
    // A parcel that is not the contract's tells the register nothing.
    janela_->Tela().edtParcela->setText(QStringLiteral("CT-9"));
    janela_->edtParcelaExit();
    DefineRegistroNotasImportadas(nullptr);
    // CT-2 comes from the lookup and CT-1 from typing, so both ways report to the register. CT-9
    // was typed last and left no entry.
    EXPECT_EQ(registro.numeros, (QStringList{QStringLiteral("CT-2"), QStringLiteral("CT-1")}));
}

TEST_F(GruposCategoriaTest, F3InTheParcelEditLooksTheParcelUpWhileItsButtonIsEnabled)
{
    // The key goes straight to the edit, so neither focus nor a visible window is needed.
    // sendEvent returns after the handling is done and does not take ownership, which is why the
    // event can live on the stack.
    const auto f3 = [this] {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(janela_->Tela().edtParcela, &tecla);
    };
    // No contract is given in this test, so a lookup attempt shows itself by its message: none
    // while the button is disabled, one when it is enabled.
    janela_->Tela().btnParcela->setEnabled(false);
    f3();
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
    janela_->Tela().btnParcela->setEnabled(true);
    f3();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!")});
}

TEST_F(GruposCategoriaTest, ContractChecksStopWithTheirMessage)
{
    const QString semContrato = QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!");
    janela_->Tela().btnParcela->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{semContrato});

    dialogos_->ClearShown();
    janela_->Importacao().categoria.contratoDespesa = 1;
    // 2024 is a leap year, so this is the day just before the entry date.
    janela_->Tela().edtDataVencimento->setText(QStringLiteral("29/02/2024"));
    EXPECT_THROW(janela_->edtDataVencimentoExit(), platform::EAbort);
    janela_->Tela().edtDataVencimento->clear();
    EXPECT_THROW(janela_->edtDataVencimentoExit(), platform::EAbort) << "an empty due date is earlier";
    janela_->Tela().edtDataVencimento->setText(QStringLiteral("01/03/2024"));
    janela_->edtDataVencimentoExit();
    // Two refusals gave two messages. The third call, with the due date equal to the entry date,
    // added none, so the limit includes that day.
    EXPECT_EQ(dialogos_->Texts().size(), 2);

    // Code 0 stands for no supplier. The refusal also empties the contract edit, so the typed 9660
    // does not stay behind.
    janela_->Importacao().codigoFornecedor = 0;
    janela_->Tela().edtContrato->setText(QStringLiteral("9660"));
    EXPECT_THROW(janela_->edtContratoExit(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("É necessário informar o fornecedor!"));
    EXPECT_TRUE(janela_->Tela().edtContrato->text().isEmpty());
}

}  // namespace

TEST_F(GruposCategoriaTest, TheCategoryLookupSearchesWithinTheText)
{
    // The value picked is of no interest here: the test looks at the operator alone, which is read
    // as soon as the lookup opens.
    Escolhe(dialogos_, 0);
    janela_->Tela().b_Pesquisa->click();
    // The bulletin, order, contract and parcel lookups open with "Iniciado" instead, so the
    // operator is set per lookup.
    EXPECT_EQ(operadorDaPesquisa, QStringLiteral("Contendo"));
}
