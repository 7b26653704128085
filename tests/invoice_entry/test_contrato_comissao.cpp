// Expense contract instalments and commission closings an incoming invoice
// settles.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/invoice_entry/ContratoComissaoNotaEntrada.h"

#include <QKeyEvent>
#include <QApplication>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Contract 1 of supplier 100 with open instalments 501 and 502 (502 already
// on invoice 10) and a paid one; contract 2 of supplier 100 whose only
// instalment invoice 11 settles; contract 3 of supplier 103.
const char* const kContratos = R"SQL(
TRUNCATE korva_fin.contrato, korva_fin.titulo_pagar, korva_fin.conta_corrente_agente, korva_fin.representante,
         korva_ven.conta_corrente_entidade, korva_fin.especie_comissao;
INSERT INTO korva_fin.contrato (id_contrato, descricao, codigo_fornecedor) VALUES
    (1, 'Aluguel do galpão', 100), (2, 'Manutenção', 100), (3, 'Frete contratado', 103);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, valor, id_contrato, data_vencimento,
        data_baixa) VALUES
    (501, 'C1-1', 100, 1, DATE '2026-03-10', NULL), (502, 'C1-2', 200, 1, DATE '2026-04-10', NULL),
    (505, 'C1-0', 90, 1, DATE '2026-02-10', DATE '2026-02-10'),
    (503, 'C2-1', 50, 2, DATE '2026-03-10', NULL), (504, 'C3-1', 70, 3, DATE '2026-03-10', NULL);
UPDATE korva.config_korva SET inicio_fechamento_comissao = TIMESTAMP '2026-02-01 12:00:00',
                              ini_fechamento_comissao_compra = TIMESTAMP '2026-02-01 00:00:00';
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, nome_fantasia) VALUES
    (7, 'Representações Boa Vista', 10, 'Boa Vista Rep.');
INSERT INTO korva_fin.conta_corrente_agente VALUES
    (71, 7, 500, TIMESTAMP '2026-02-01 08:00:00', 1), (72, 7, 600, TIMESTAMP '2026-02-02 08:00:00', 1),
    (73, 7, 700, TIMESTAMP '2026-02-02 08:00:00', NULL);
INSERT INTO korva_fin.especie_comissao VALUES (1, 'Comissão', 0);
INSERT INTO korva_ven.conta_corrente_entidade VALUES
    (81, 13, 1, NULL, 'CG', TIMESTAMP '2026-02-05 00:00:00', 1, NULL, 300),
    (82, 10, 1, NULL, 'FG', TIMESTAMP '2026-02-05 00:00:00', NULL, 'E', 400);
)SQL";

// Adds the contract, instalment and closing rows on top of the base fixture, so that each test
// starts from the same data. Invoices 10 and 11 each hold one instalment, which lets a test ask
// the same question as the invoice that owns it or as another one.
class ContratoComissaoTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // The script truncates its tables before inserting, so its fixed keys cannot clash with
        // rows of an earlier test. It holds accented text in a plain char array, hence fromUtf8.
        Executa(QString::fromUtf8(kContratos));
        GravaNota(10, "sequencial_titulo_pagar, id_contrato", "502, 1");
        GravaNota(11, "sequencial_titulo_pagar, id_contrato", "503, 2");
    }

    // Runs a query with its parameters bound by name and returns one column as text, in the order
    // of the rows. No rows give an empty list and duplicates are kept, so a comparison checks
    // order and count as well as values. The column name is read as UTF-8 because some names, such
    // as "Código Fechamento Comissão", carry accents.
    QStringList Coluna(const QString& sql, const char* nome, std::initializer_list<std::pair<const char*, QVariant>> valores)
    {
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(sql);
        for (const auto& [parametro, valor] : valores)
            q.ParamByName(QLatin1String(parametro))->SetValue(valor);
        q.Open();
        QStringList lista;
        for (q.First(); !q.Eof(); q.Next())
            lista << q.FieldByName(QString::fromUtf8(nome))->AsString();
        return lista;
    }
};

}  // namespace

TEST_F(ContratoComissaoTest, ContratosComValorPendenteDoFornecedor)
{
    // Contract 2's only instalment is settled by invoice 11; invoice 10's own
    // instalment still counts for it.
    EXPECT_EQ(Coluna(SQLPesquisaContratos(), "Contrato", {{"CODIGO_FORNECEDOR", 100}, {"SEQUENCIAL_NOTA_ENTRADA", 10}}),
              QStringList{"1"});
    // 100 of instalment 501 plus 200 of 502, which invoice 10 holds itself. The paid 90 of 505 is
    // left out.
    EXPECT_EQ(Coluna(SQLPesquisaContratos(), "Valor Pendente", {{"CODIGO_FORNECEDOR", 100}, {"SEQUENCIAL_NOTA_ENTRADA", 10}}),
              QStringList{"300.00"});
    // Seen from invoice 11, its own instalment 503 is still pending, so contract 2 comes back.
    // Contract 1 stays because 501 is open.
    EXPECT_EQ(Coluna(SQLPesquisaContratos(), "Contrato", {{"CODIGO_FORNECEDOR", 100}, {"SEQUENCIAL_NOTA_ENTRADA", 11}}),
              (QStringList{"1", "2"}));
    // For an invoice other than 10, instalment 502 is taken and 505 is paid, which leaves 501.
    EXPECT_EQ(Coluna(SQLPesquisaParcelas(), "Sequencial", {{"ID_CONTRATO", 1}, {"SEQUENCIAL_NOTA_ENTRADA", 12}}),
              QStringList{"501"});
    EXPECT_EQ(DescricaoContrato(1, 100, 10).toString(), QStringLiteral("Aluguel do galpão"));
    // Contract 2 does belong to supplier 100, but with nothing pending for invoice 10 it gets no
    // description either.
    EXPECT_FALSE(DescricaoContrato(2, 100, 10).isValid());
    // Another supplier's contract is not described.
    EXPECT_FALSE(DescricaoContrato(3, 100, 10).isValid());
}

// An instalment is found by its key when there is one, otherwise by contract and number. Either
// way it must be unpaid, belong to a contract of the supplier and not be settled by another
// invoice.
TEST_F(ContratoComissaoTest, ParcelaAbertaSoDosContratosDoFornecedor)
{
    struct Caso {
        // A null key makes the lookup go by contract and number.
        QVariant sequencial;
        int contrato;
        const char* numero;
        int encontrada;  // 0: none
    };
    // Key 502 wins although contract 3 and number "x" do not match it. 504 is refused because its
    // contract is supplier 103's, C1-0 because it is paid, and 503 because invoice 11 holds it.
    const Caso casos[] = {{QVariant(), 1, "C1-1", 501}, {QVariant(502), 3, "x", 502}, {QVariant(504), 1, "C3-1", 0},
                          {QVariant(), 1, "C1-0", 0},    {QVariant(503), 2, "C2-1", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const auto parcela = ParcelaAberta(c.sequencial, c.contrato, QString::fromLatin1(c.numero), 100, 10);
        // An empty result is turned into 0, so that found and not found cases share one
        // comparison.
        EXPECT_EQ(parcela ? parcela->sequencial.toInt() : 0, c.encontrada);
    }
    const auto parcela = ParcelaAberta({}, 1, QStringLiteral("C1-1"), 100, 10);
    EXPECT_EQ(parcela->vencimento.toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(parcela->valor.toDouble(), 100);
}

TEST_F(ContratoComissaoTest, VencimentoAntesDaEntradaOuVazio)
{
    struct Caso {
        QVariant vencimento, entrada;
        bool erro;
    };
    // The same day is accepted; only an earlier due date is an error. With an entry date, an empty
    // due date is an error too, but without an entry date there is nothing to compare and no
    // error.
    const Caso casos[] = {{QDate(2026, 2, 28), QDate(2026, 3, 1), true},
                          {QDate(2026, 3, 1), QDate(2026, 3, 1), false},
                          {QVariant(), QDate(2026, 3, 1), true},
                          {QDate(2026, 3, 1), QVariant(), false},
                          {QVariant(), QVariant(), false}};
    for (const Caso& c : casos)
        EXPECT_EQ(VencimentoAntesDaEntrada(c.vencimento, c.entrada), c.erro) << c.vencimento.toString().toStdString();

    Executa("UPDATE korva_mat.categoria_nota_entrada SET contrato_despesa = 1 WHERE sequencial_categoria_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& c = d.CabecalhoNota();
        c.Edit();
        c.FieldByName("VENCIMENTO_PARCELA")->Clear();
        // The step shows its warning first and then throws EAbort, so the message can be read once
        // the exception is caught.
        EXPECT_THROW(d.ContratoComissao->edtDataVencimentoExit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a "
                                                           "data de vencimento da parcela do título do contrato!"));
        // Typing the instalment's number brings its key, due date and value.
        c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Clear();
        // The key is emptied before the number is typed because a key takes precedence in
        // ParcelaAberta: invoice 10 starts with 502, which would be found whatever the number
        // says.
        c.FieldByName("NUMERO_TITULO")->SetValue(QStringLiteral("C1-1"));
        d.ContratoComissao->edtParcelaExit();
        EXPECT_EQ(c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 501);
        EXPECT_EQ(c.FieldByName("VALOR_TITULO")->AsInteger(), 100);
        // The due date of 501, 2026-03-10, now replaces the emptied one, so the same step passes.
        // An EAbort here would escape and fail the test.
        d.ContratoComissao->edtDataVencimentoExit();
        // Another supplier's contract gets no description.
        c.FieldByName("ID_CONTRATO")->SetValue(3);
        d.ContratoComissao->edtContratoExit();
        EXPECT_TRUE(c.FieldByName("DESCRICAO_CONTRATO")->IsNull());
        c.Cancel();
    });
}

// Opens invoice 12 twice, first as an ordinary change and then as a fresh import. Only the second
// opening may take the number kept in the list's v_numero_titulo and turn it into instalment 501.
TEST_F(ContratoComissaoTest, NotaRecemImportadaRecebeAParcelaEscolhidaNaImportacao)
{
    Executa("UPDATE korva_mat.categoria_nota_entrada SET contrato_despesa = 1 WHERE sequencial_categoria_entrada = 1");
    // The invoice has a contract but no instalment, so whatever instalment the detail shows was
    // filled in on opening.
    GravaNota(12, "id_contrato", "1");
    auto& lista = Lista();
    lista.v_numero_titulo = QStringLiteral("C1-1");
    F_Nota_Entrada_Novo = &lista;
    ScriptedDialogs dialogos;
    for (const bool importada : {false, true}) {
        // The import opens the detail on the list's row as the list's own command would.
        ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 12));
        // The answer is queued before AlteraRegistro, because the detail runs modally inside that
        // call and the checks have to happen while it is open.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            const auto& c = d.CabecalhoNota();
            EXPECT_EQ(c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), importada ? 501 : 0) << importada;
            EXPECT_EQ(c.FieldByName("NUMERO_TITULO")->AsString(), importada ? QStringLiteral("C1-1") : QString());
            return platform::ui::mrCancel;
        });
        // Queued for the imported round only, since the ordinary one changes nothing and leaves no
        // question to answer.
        if (importada)
            dialogos->Answer(platform::ui::mrNo);  // leaving without saving what the show filled in
        NotaImportadaXML = importada;
        F_Nota_Entrada_Detalhe_Novo->AlteraRegistro(lista.Q_Nota_Entrada);
    }
    // The import flag and the list pointer are set back, so that later code does not take an
    // ordinary opening for an import.
    NotaImportadaXML = false;
    F_Nota_Entrada_Novo = nullptr;
}

// Sales closings start at 2026-02-01 12:00. Closing 71, dated 08:00 that day, is therefore listed
// but fails the check, while 72 of the next day passes both. 73 is not listed.
TEST_F(ContratoComissaoTest, FechamentosListadosEConferidos)
{
    // The lookup lists from the start's day; the check compares the moment.
    EXPECT_EQ(Coluna(SQLPesquisaFechamentos(QStringLiteral("CV")), "Código Fechamento Comissão",
                     {{"CODIGO_FORNECEDOR", 100}, {"SEQUENCIAL_NOTA_ENTRADA", 10}}),
              (QStringList{"71", "72"}));
    EXPECT_FALSE(FornecedorDoFechamento(QStringLiteral("CV"), 71, 10));
    // The supplier is reached through the representative: closing 72 belongs to representative 7,
    // whose entity 10 leads to supplier 100.
    EXPECT_EQ(FornecedorDoFechamento(QStringLiteral("CV"), 72, 10)->toInt(), 100);
    // Once invoice 11 uses closing 72, invoice 10 can no longer take it, yet invoice 11 itself
    // still can.
    Executa("UPDATE korva_mat.nota_entrada SET id_conta_corrente_agente = 72 WHERE sequencial_nota_entrada = 11");
    EXPECT_FALSE(FornecedorDoFechamento(QStringLiteral("CV"), 72, 10));
    EXPECT_TRUE(FornecedorDoFechamento(QStringLiteral("CV"), 72, 11));

    // Entity 13 has suppliers 102 and 103: the first one counts.
    EXPECT_EQ(FornecedorDoFechamento(QStringLiteral("CG"), 81, 10)->toInt(), 102);
    // The kind has to match as well: 81 exists, but as CG.
    EXPECT_FALSE(FornecedorDoFechamento(QStringLiteral("FG"), 81, 10));
    EXPECT_EQ(FornecedorDoFechamento(QStringLiteral("FG"), 82, 10)->toInt(), 100);

    Executa("UPDATE korva_mat.categoria_nota_entrada SET valida_comissao_compra = 1 WHERE sequencial_categoria_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& c = d.CabecalhoNota();
        auto* edit = d.Controle<QLineEdit>("DBEditContaCorrenteEntidade");
        c.Edit();
        // Closing 81 leads to supplier 102, which is not the invoice's, so the step warns and
        // empties the field.
        c.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(81);
        edit->setText(QStringLiteral("81"));
        d.ContratoComissao->FechamentoCompraExit();
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Fornecedor informado na nota diferente da entidade informada "
                                                           "no fechamento da comissão!"));
        EXPECT_TRUE(c.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull());
        // No closing has key 99, so this takes the not found path instead of the supplier
        // mismatch.
        c.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(99);
        edit->setText(QStringLiteral("99"));
        d.ContratoComissao->FechamentoCompraExit();
        EXPECT_EQ(dialogos->Texts().last(), AvisoFechamentoCompraNaoLocalizado(QStringLiteral("CG")));
        EXPECT_TRUE(dialogos->Texts().last().contains(QStringLiteral("a Comissão Compra foi fechada ou \nSe este")));
        // F3 in a closing edit does nothing while its button is disabled.
        d.Controle<QToolButton>("btnContaCorrenteEntidade")->setEnabled(false);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so a lookup opened by F3 would come up
        // here, where no answer is queued for it.
        QApplication::sendEvent(edit, &f3);
        c.Cancel();
    });
}

// Missing data is handled in two ways: the contract and instalment steps warn, empty their fields
// and abort, while the closing lookups warn and return normally.
TEST_F(ContratoComissaoTest, SemFornecedorOuSemContratoOsPassosAvisamELimpam)
{
    Executa("UPDATE korva_mat.categoria_nota_entrada SET valida_comissao = 1 WHERE sequencial_categoria_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& c = d.CabecalhoNota();
        auto& grupo = *d.ContratoComissao;
        c.Edit();
        // Without a contract the instalment is neither looked up nor kept.
        c.FieldByName("ID_CONTRATO")->Clear();
        c.FieldByName("NUMERO_TITULO")->SetValue(QStringLiteral("C1-1"));
        EXPECT_THROW(grupo.btnParcelaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
        EXPECT_TRUE(c.FieldByName("NUMERO_TITULO")->IsNull());
        c.FieldByName("NUMERO_TITULO")->SetValue(QStringLiteral("C1-1"));
        // Key and number are both filled, to show that leaving the edit empties the pair and not
        // just the visible number.
        c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(501);
        EXPECT_THROW(grupo.edtParcelaExit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("É necessário informar o contrato!"));
        EXPECT_TRUE(c.FieldByName("NUMERO_TITULO")->IsNull());
        EXPECT_TRUE(c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->IsNull());

        // Without a supplier the contract is emptied.
        c.FieldByName("CODIGO_FORNECEDOR")->Clear();
        c.FieldByName("ID_CONTRATO")->SetValue(1);
        EXPECT_THROW(grupo.edtContratoExit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("É necessário informar o fornecedor!"));
        EXPECT_TRUE(c.FieldByName("ID_CONTRATO")->IsNull());
        EXPECT_THROW(grupo.btnContratoClick(), platform::EAbort);
        // The closing lookups only warn.
        const qsizetype antes = dialogos->Texts().size();
        EXPECT_NO_THROW(grupo.btnFechamentoVendaClick());
        EXPECT_NO_THROW(grupo.btnFechamentoCompraClick());
        EXPECT_EQ(dialogos->Texts().mid(antes),
                  (QStringList{QStringLiteral("Informe o Fornecedor!"), QStringLiteral("Informe o Fornecedor!")}));

        // A sales closing that fails the check is emptied: unknown, or another supplier's.
        struct Caso {
            int fornecedor, fechamento;
            QString aviso;
        } casos[] = {
            {100, 73, QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!")},
            {103, 72, QStringLiteral("Fornecedor informado na nota diferente do representante informado no fechamento da "
                                     "comissão!")},
        };
        auto* edit = d.Controle<QLineEdit>("DBEditContaCorrenteAgente");
        for (const Caso& caso : casos) {
            // Also puts back the supplier emptied earlier in this test, without which the mismatch
            // could not be checked.
            c.FieldByName("CODIGO_FORNECEDOR")->SetValue(caso.fornecedor);
            c.FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetValue(caso.fechamento);
            edit->setText(QString::number(caso.fechamento));
            grupo.FechamentoVendaExit();
            EXPECT_EQ(dialogos->Texts().last(), caso.aviso) << caso.fechamento;
            EXPECT_TRUE(c.FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull()) << caso.fechamento;
        }
        // A valid one stays.
        c.FieldByName("CODIGO_FORNECEDOR")->SetValue(100);
        c.FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetValue(72);
        edit->setText(QStringLiteral("72"));
        // An unchanged count after the step proves that no warning was shown.
        const qsizetype depois = dialogos->Texts().size();
        grupo.FechamentoVendaExit();
        EXPECT_EQ(dialogos->Texts().size(), depois);
        EXPECT_EQ(c.FieldByName("ID_CONTA_CORRENTE_AGENTE")->AsInteger(), 72);
        c.Cancel();
    });
}

TEST_F(ContratoComissaoTest, MoedaEscolhidaNaPesquisaTrazSuaDescricao)
{
    // Currency 2 may already be there, in which case the existing row is kept.
    Executa("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar') ON CONFLICT DO NOTHING");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        QStringList oferecidas;
        // Runs while the lookup is open, inside the click below. The list is captured by reference
        // and is filled by the time click() returns. The cast throws if any other form opens.
        dialogos->AnswerModal([&oferecidas](platform::ui::Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(f);
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                oferecidas << pesquisa.Query.FieldByName(QStringLiteral("Descrição"))->AsString();
            // The row has to be current before mrOk, as that is the one chosen. If code 2 is
            // missing the lookup is cancelled, and the checks on the header then fail.
            return pesquisa.Query.Locate(QStringLiteral("Código"), 2) ? platform::ui::mrOk : platform::ui::mrCancel;
        });
        d.Controle<QToolButton>("b_moeda")->click();
        // Other currencies may be offered too, so only the presence of these two is checked, and
        // the full list is printed on failure.
        EXPECT_TRUE(oferecidas.contains(QStringLiteral("Real")) && oferecidas.contains(QStringLiteral("Dólar")))
            << oferecidas.join(u',').toStdString();
        auto& c = d.CabecalhoNota();
        EXPECT_EQ(c.FieldByName("CODIGO_INDICE")->AsInteger(), 2);
        EXPECT_EQ(c.FieldByName("DESCRICAO_INDICE")->AsString(), QStringLiteral("Dólar"));
        c.Cancel();
    });
}
